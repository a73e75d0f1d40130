#include "engine/render/pass/ShadowMap.h"

#include "engine/base/Profiler.h"
#include "engine/render/model/Mesh.h"
#include "engine/render/pass/DrawList.h"

#include <GLES3/gl3.h>
#include <glm/ext/matrix_clip_space.hpp>

namespace QuorvexGames::Engine {

namespace {

/// Texels kept clear around the edge, so that whatever lies beyond the map reads as lit.
constexpr int Border = 2;
/// Casters are drawn coarsely once what that loses is no more than this many texels.
constexpr float TexelsOfDetail = 8;

/// In the sun's space: a box around the part of the view that is near enough and lies at the heights of what is seen.
Bounds ReceivingVolume(const DrawList& list, const Mat4& worldToSun) {
    Bounds seen = NoBounds;
    for (const DrawList::MeshItem& item : list.Opaque)
        seen = Union(seen, item.Box);
    if (IsEmpty(seen))
        return NoBounds;

    const Mat4 clipToWorld = glm::inverse(list.Seen.Projection * list.Seen.View);
    const auto unproject = [&](Vec3 clip) {
        const Vec4 point = clipToWorld * Vec4(clip, 1);
        return Vec3(point) / point.w;
    };
    std::array<Vec3, 8> corners;
    for (int i = 0; i < 4; ++i) {
        const Vec2 clip(i & 1 ? 1 : -1, i & 2 ? 1 : -1);
        const Vec3 near = unproject({clip, -1}), far = unproject({clip, 1});
        corners[i] = near;
        corners[i + 4] = Lerp(near, far, Clamp01(list.Seen.ShadowDistance / glm::dot(far - near, list.Forward)));
    }

    // The corners of that part are the ends of the frustum's twelve edges, cut to the heights.
    Bounds volume = NoBounds;
    for (int i = 0; i < 8; ++i)
        for (const int bit : {1, 2, 4}) {
            Vec3 low = corners[i], high = corners[i | bit];
            if (low.y > high.y)
                std::swap(low, high);
            if ((i & bit) || high.y < seen.Min.y || low.y > seen.Max.y)
                continue;
            const Vec3 from = low.y < seen.Min.y ? Lerp(low, high, InverseLerp(low.y, high.y, seen.Min.y)) : low;
            const Vec3 to = high.y > seen.Max.y ? Lerp(low, high, InverseLerp(low.y, high.y, seen.Max.y)) : high;
            volume = Union(Union(volume, Vec3(worldToSun * Vec4(from, 1))), Vec3(worldToSun * Vec4(to, 1)));
        }
    return volume;
}

/// Rounds a length up to one of a few in each octave, so that the texels keep their size from frame to frame.
float Stepped(float length) {
    return std::exp2(std::ceil(std::log2(std::max(length, 0.1f)) * 4) / 4);
}

} // namespace

bool ShadowMap::Draw(const DrawList& list, Renderer::Statistics& stats) {
    PROFILE_SCOPE("Renderer.Shadows");
    const int size = list.Seen.ShadowMapSize;
    if (size == 0 || list.Seen.ShadowDistance <= 0)
        return false;

    const Mat4 worldToSun = glm::mat4_cast(glm::conjugate(FromEuler(list.Seen.Light.SunEuler)));
    Bounds reach = ReceivingVolume(list, worldToSun);
    reach.Min.z = NoBounds.Max.z; // A caster may be any distance towards the sun.
    Bounds casting = NoBounds;
    std::vector<const DrawList::MeshItem*> casters;
    for (const DrawList::MeshItem& item : list.Casters) {
        const Bounds part = Intersection(Transformed(item.Shape->Box, worldToSun * item.Pose), reach);
        if (!IsEmpty(part)) {
            casting = Union(casting, part);
            casters.push_back(&item);
        }
    }
    if (casters.empty())
        return false;

    // Moving the map by whole texels only keeps the shadows' edges from crawling.
    const Vec2 texel = Vec2(Stepped(casting.Size().x), Stepped(casting.Size().y)) / float(size - 4 * Border);
    const Vec2 from = (glm::floor(Vec2(casting.Center()) / texel) - float(size / 2)) * texel;
    const Vec2 to = from + texel * float(size);
    const Mat4 worldToClip = glm::ortho(from.x, to.x, from.y, to.y, casting.Min.z - 1, casting.Max.z + 1) * worldToSun;
    WorldToMap = Placement(Vec3(0.5f), {}, Vec3(0.5f)) * worldToClip;
    const float texelSize = std::max(texel.x, texel.y);
    const bool isCoarse = texelSize * TexelsOfDetail > Mesh::CoarseDetail;
    Lift = {texelSize, 0.6f * (texelSize + (isCoarse ? Mesh::CoarseDetail : 0))};

    BindFramebuffer(size);
    glDisable(GL_SCISSOR_TEST);
    glClear(GL_DEPTH_BUFFER_BIT);
    glEnable(GL_SCISSOR_TEST);
    glScissor(Border, Border, size - 2 * Border, size - 2 * Border);
    _shader.Use();
    for (const DrawList::MeshItem* item : casters) {
        _shader.Set("uModelToClip", worldToClip * item->Pose);
        const bool isEnlarged = SqrLength(Vec3(item->Pose[0])) > 2;
        const Mesh& shape = isCoarse && !isEnlarged ? item->Shape->Coarse() : *item->Shape;
        shape.Draw(item->Pose);
        stats.ShadowTriangles += shape.Triangles();
        ++stats.ShadowDrawCalls;
    }
    return true;
}

void ShadowMap::BindFramebuffer(int size) {
    _framebuffer.Ensure();
    glBindFramebuffer(GL_FRAMEBUFFER, _framebuffer.Id());
    glViewport(0, 0, size, size);
    if (!_depth.Ensure() && _size == size)
        return;
    _size = size;
    Bind(1);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_DEPTH_COMPONENT16, size, size, 0, GL_DEPTH_COMPONENT, GL_UNSIGNED_SHORT, nullptr);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_MODE, GL_COMPARE_REF_TO_TEXTURE);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_TEXTURE_2D, _depth.Id(), 0);
    const GLenum none = GL_NONE;
    glDrawBuffers(1, &none);
    glReadBuffer(GL_NONE);
}

void ShadowMap::Bind(int unit) const {
    glActiveTexture(GL_TEXTURE0 + unit);
    glBindTexture(GL_TEXTURE_2D, _depth.Id());
}

} // namespace QuorvexGames::Engine
