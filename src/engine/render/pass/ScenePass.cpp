/*
 * Draws one viewpoint's list into a target in a fixed order: shadow map, opaque meshes,
 * translucent items. `Begin` empties the list and lends it out, the caller fills it, and `Draw`
 * sorts it in place and walks it. `Draw` also sets the matrix, the shadow flag and the shader in
 * use, which the private methods read, so they work only from within it. The OpenGL state left by
 * one step is what the next relies on, so their order matters.
 */
#include "engine/render/pass/ScenePass.h"

#include "engine/base/Profiler.h"
#include "engine/render/gpu/RenderTarget.h"
#include "engine/render/gpu/VertexLayout.h"
#include "engine/render/model/Mesh.h"
#include "engine/render/recipe/RenderLibrary.h"

#include <GLES3/gl3.h>

namespace QuorvexGames::Engine {

namespace {

constexpr int ImageUnit = 0, ShadowUnit = 1;
constexpr int GuardBand = 1; ///< Viewports, on each side.

Vec3 Rgb(Color color) {
    return {color.R, color.G, color.B};
}

/// Flat things are ground and go last: whatever stands on them has then spared their costly pixels.
bool IsDrawnBefore(const DrawList::MeshItem& a, const DrawList::MeshItem& b) {
    // Tuples compare left to right and false comes before true: upright before flat, patterned
    // before plain, near before far. Grouping by pattern spares shader changes. A box of 10 by 1
    // by 10 is flat, as 8 < 10; at a height of 2 it is not, as 16 > 10.
    const auto rank = [](const DrawList::MeshItem& item) {
        const Vec3 size = item.Box.Size();
        const bool isFlat = size.y * 8 < std::min(size.x, size.z);
        return std::tuple(isFlat, !item.Finish->Pattern, item.Distance);
    };
    return rank(a) < rank(b);
}

void EnableBlending() {
    glEnable(GL_BLEND);
    // The result is source + destination * (1 - alpha), so colours must arrive already multiplied
    // by their alpha.
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glEnable(GL_DEPTH_TEST);
    // Translucent things are still hidden by solid ones, but do not hide each other.
    glDepthMask(GL_FALSE);
    glDisable(GL_CULL_FACE);
}

} // namespace

DrawList& ScenePass::Begin(const Viewpoint& viewpoint) {
    _list.Reset(viewpoint);
    return _list;
}

void ScenePass::SetTranslucentState() {
    EnableBlending();
    glDisable(GL_SCISSOR_TEST);
    // `ShadowMap::Bind` can leave another unit active.
    glActiveTexture(GL_TEXTURE0);
}

void ScenePass::Draw(RenderTarget& target, Renderer::Statistics& stats) {
    glDisable(GL_BLEND);
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    // `glClear` obeys the depth mask, and the previous pass ended with it off. Without this line
    // neither the shadow map's depth nor the target's would be cleared.
    glDepthMask(GL_TRUE);
    glEnable(GL_CULL_FACE);
    // Has to come before the target is bound, because it binds a framebuffer and viewport of its
    // own. The answer picks the shader variants for the whole pass.
    _hasShadows = _shadows.Draw(_list, stats);

    PROFILE_SCOPE("Renderer.Scene");
    target.Bind();
    const IVec2 corner = _list.Seen.Pixels.Min, size = _list.Seen.Pixels.Size();
    // The scissor also confines `glClear`, so a viewpoint covering part of the target leaves the
    // rest untouched. When it covers everything, the target's own edges do the cutting.
    glScissor(corner.x, corner.y, size.x, size.y);
    (size == target.Size ? glDisable : glEnable)(GL_SCISSOR_TEST);
    const std::optional<Color>& background = _list.Seen.Background;
    if (background) {
        const Vec3 color = Rgb(*background) * background->A;
        glClearColor(color.x, color.y, color.z, background->A);
    }
    // Without a background the colours already in the target stay and only depth starts afresh.
    glClear(GL_DEPTH_BUFFER_BIT | (background ? GL_COLOR_BUFFER_BIT : 0));

    // Clipping triangles at the edges is slow in software: they are drawn into a far larger viewport instead, of which
    // the scissor keeps the middle.
    const IVec2 band = size * GuardBand;
    // For 800 by 600 pixels at the origin this starts at (-800, -600) and spans 2400 by 1800.
    glViewport(corner.x - band.x, corner.y - band.y, size.x + 2 * band.x, size.y + 2 * band.y);
    // Shrinks x and y to a third to make up for the larger viewport. A clip x of 1 becomes 1/3,
    // which lands on -800 + 2400 * 2/3 = 800, the right edge as before.
    _worldToClip = Placement({}, {}, {Vec2(1.0f / (1 + 2 * GuardBand)), 1}) * _list.Seen.Projection * _list.Seen.View;

    // Makes the first mesh set this pass's light and matrices, even if its shader was the last one
    // used in the pass before.
    _current = nullptr;
    std::ranges::stable_sort(_list.Opaque, IsDrawnBefore);
    for (const DrawList::MeshItem& item : _list.Opaque)
        DrawMesh(item, stats);
    DrawTranslucent(stats);

    // An index buffer bound later would otherwise be recorded in whichever vertex array was left
    // bound.
    glBindVertexArray(0);
    glViewport(corner.x, corner.y, size.x, size.y);
    SetTranslucentState();
}

Shader& ScenePass::UseMeshShader(bool patterned) {
    Shader& shader = _meshShaders[_hasShadows][patterned];
    // Remembers the new shader and compares with the old in one step. Uniforms that hold for the
    // whole pass are set only on a change of shader.
    if (std::exchange(_current, &shader) == &shader)
        return shader;
    const Lighting& light = _list.Seen.Light;
    shader.Use();
    shader.Set("uWorldToClip", _worldToClip);
    shader.Set("uEye", _list.Eye);
    shader.Set("uToSun", FromEuler(light.SunEuler) * -Axis::Forward);
    shader.Set("uSun", Rgb(light.Sun));
    shader.Set("uSky", Rgb(light.Sky));
    shader.Set("uGround", Rgb(light.Ground));
    shader.Set("uRim", Rgb(light.Rim));
    shader.Set("uFog", light.Fog);
    // The range is passed as a start and a reciprocal: 50 to 150 gives (50, 0.01). The lower bound
    // keeps an empty range from dividing by 0.
    shader.Set("uFogRange", Vec2(light.FogStart, 1 / std::max(light.FogEnd - light.FogStart, 0.001f)));
    shader.Set("uPattern", ImageUnit);
    if (_hasShadows) {
        shader.Set("uShadowMap", ShadowUnit);
        shader.Set("uWorldToShadow", _shadows.WorldToMap);
        shader.Set("uShadowLift", _shadows.Lift);
        _shadows.Bind(ShadowUnit);
    }
    return shader;
}

void ScenePass::DrawMesh(const DrawList::MeshItem& item, Renderer::Statistics& stats) {
    const Material& material = *item.Finish;
    Shader& shader = UseMeshShader(material.Pattern != nullptr);
    shader.Set("uModel", item.Pose);
    shader.Set("uTint", item.Tint);
    shader.Set("uFlash", material.Flash);
    shader.Set("uFinish", Vec3(material.Unlit, material.Gloss, !material.Additive));
    if (material.Pattern) {
        shader.Set("uPatternPlace", Vec3(material.PatternOffset, 1 / material.PatternSize));
        shader.Set("uTrim", material.Trim);
        material.Pattern->Bind(ImageUnit);
    }
    item.Shape->Draw(item.Pose);
    stats.Count(item.Shape->Triangles());
}

void ScenePass::DrawTranslucent(Renderer::Statistics& stats) {
    auto& items = _list.Translucent;
    // `Order` outranks distance, which is negated to put the farthest first. Ties keep the order
    // in which they were added.
    std::ranges::stable_sort(items, {}, [](const auto& item) { return std::pair(item.Order, -item.Distance); });
    // Must follow the sort: the quads are copied in sorted order, which is what lets `firstQuad`
    // below simply count up.
    UploadQuads();
    EnableBlending();

    int firstQuad = 0;
    for (auto item = items.begin(); item != items.end();) {
        if (item->AsMesh) {
            DrawTranslucentMesh(*item++->AsMesh, stats);
            continue;
        }
        Texture* image = item->Image;
        int count = 0;
        // Only neighbours join, so the far to near order holds. Images A, A, a mesh, then A make
        // two draws of quads.
        for (; item != items.end() && !item->AsMesh && item->Image == image; ++item)
            count += item->QuadCount;
        DrawQuads(image, firstQuad, count, stats);
        firstQuad += count;
        // The sprite shader is now in use, so the next mesh has to select its own again.
        _current = nullptr;
    }
}

void ScenePass::DrawTranslucentMesh(const DrawList::MeshItem& item, Renderer::Statistics& stats) {
    glEnable(GL_CULL_FACE);
    // Additive finishes hide nothing, and shapes translucent by themselves are meant to show what
    // is inside, so both skip the depth step.
    if (!item.Finish->Additive && !item.Shape->IsTranslucent) {
        // A faded solid lays its depth down first, so that its inner faces do not show through it.
        glDepthMask(GL_TRUE);
        glColorMask(GL_FALSE, GL_FALSE, GL_FALSE, GL_FALSE);
        DrawMesh(item, stats);
        glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
        glDepthMask(GL_FALSE);
    }
    // After the depth step only the nearest surface passes, at a depth equal to its own. That
    // needs the `GL_LEQUAL` set in `Draw`.
    DrawMesh(item, stats);
    glDisable(GL_CULL_FACE);
}

void ScenePass::UploadQuads() {
    _sortedQuads.clear();
    for (const DrawList::TranslucentItem& item : _list.Translucent)
        std::copy_n(_list.Quads.begin() + item.FirstQuad, item.QuadCount, std::back_inserter(_sortedQuads));
    if (_sortedQuads.empty())
        return;

    const bool isNew = _quadArray.Ensure();
    _quadVertices.Ensure();
    _quadIndices.Ensure();
    glBindVertexArray(_quadArray.Id());
    glBindBuffer(GL_ARRAY_BUFFER, _quadVertices.Id());
    glBufferData(GL_ARRAY_BUFFER, std::span(_sortedQuads).size_bytes(), _sortedQuads.data(), GL_STREAM_DRAW);
    // The vertex array remembers this layout and the buffer it reads from. Later uploads refill
    // the same buffer, so once is enough.
    if (isNew) {
        DescribeAttribute(0, 3, GL_FLOAT, sizeof(SpriteVertex), offsetof(SpriteVertex, Position));
        DescribeAttribute(1, 2, GL_FLOAT, sizeof(SpriteVertex), offsetof(SpriteVertex, Uv));
        DescribeAttribute(2, 4, GL_UNSIGNED_BYTE, sizeof(SpriteVertex), offsetof(SpriteVertex, Tint));
    }
    // The indices depend only on the number of quads, so they are rebuilt only when too few. Ten
    // quads make indices for 20, which then serve until a frame has more than 20.
    if (isNew || _sortedQuads.size() > _indexedQuads) {
        _indexedQuads = 2 * _sortedQuads.size();
        std::vector<std::uint32_t> indices;
        for (std::uint32_t i = 0; i < 4 * _indexedQuads; i += 4)
            indices.insert(indices.end(), {i, i + 1, i + 2, i, i + 2, i + 3});
        // The vertex array bound above records this binding, which is why `DrawQuads` binds only
        // the array.
        glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, _quadIndices.Id());
        glBufferData(GL_ELEMENT_ARRAY_BUFFER, std::span(indices).size_bytes(), indices.data(), GL_STATIC_DRAW);
    }
}

void ScenePass::DrawQuads(Texture* image, int first, int count, Renderer::Statistics& stats) {
    (image ? *image : RenderLibrary::Instance().SpriteAtlas).Bind(ImageUnit);
    _spriteShader.Use();
    _spriteShader.Set("uWorldToClip", _worldToClip);
    glBindVertexArray(_quadArray.Id());
    // The offset is in bytes: starting at quad 3 skips 6 * 3 * 4 = 72.
    glDrawElements(GL_TRIANGLES, 6 * count, GL_UNSIGNED_INT,
                   reinterpret_cast<const void*>(6 * first * sizeof(std::uint32_t)));
    stats.Count(2 * count);
}

} // namespace QuorvexGames::Engine
