/*
 * Sorts what one view has to draw into lists. `Reset` takes the viewpoint and empties them;
 * `AddMesh` then files a mesh as opaque or translucent and, where it applies, as a shadow caster.
 * `CloseQuads` turns the quads appended since its last call into one translucent entry.
 */
#include "engine/render/pass/DrawList.h"

#include "engine/render/model/Mesh.h"

namespace QuorvexGames::Engine {

void DrawList::Reset(const Viewpoint& viewpoint) {
    Seen = viewpoint;
    const Mat4 pose = glm::inverse(Seen.View);
    Right = pose[0], Up = pose[1], Forward = pose[2], Eye = pose[3];
    // A row's product with a point is one of its clip coordinates. Inside the view w + x and w - x
    // are both at least 0, so their sums of rows are planes that face inwards.
    const Mat4 rows = glm::transpose(Seen.Projection * Seen.View);
    for (int axis = 0; axis < 3; ++axis) {
        _planes[2 * axis] = rows[3] + rows[axis];
        _planes[2 * axis + 1] = rows[3] - rows[axis];
    }
    Opaque.clear();
    Casters.clear();
    Translucent.clear();
    Quads.clear();
    _closedQuads = 0;
}

bool DrawList::Sees(const Bounds& box) const {
    const Vec3 center = box.Center(), half = box.Size() * 0.5f;
    // A box fails only when it lies wholly behind one plane: a centre at -1 with a reach of 2
    // gives 1 and passes.
    return std::ranges::all_of(_planes, [&](Vec4 plane) {
        return glm::dot(Vec3(plane), center) + plane.w + glm::dot(glm::abs(Vec3(plane)), half) >= 0;
    });
}

void DrawList::AddMesh(const Mesh& mesh, const Mat4& pose, const Material* material, Color tint, bool castsShadow,
                       int order) {
    const Material& finish = material ? *material : _defaultMaterial;
    const Bounds box = Transformed(mesh.Box, pose);
    const MeshItem item{&mesh, pose, box, &finish, tint * finish.Tint, DistanceOf(box.Center())};
    if (item.Tint.A <= 0 || box.Min == box.Max)
        return;
    // Comes before the view test, since a mesh out of view can throw its shadow into it.
    if (castsShadow && !finish.Additive && !mesh.IsTranslucent && item.Tint.A > 0.4f)
        Casters.push_back(item);
    if (!Sees(box))
        return;
    if (item.Tint.A < 1 || finish.Additive || mesh.IsTranslucent)
        Translucent.push_back({.Order = order, .Distance = item.Distance, .AsMesh = item});
    else
        Opaque.push_back(item);
}

void DrawList::CloseQuads(Texture* image, int order) {
    Bounds box = NoBounds;
    for (const SpriteQuad& quad : std::span(Quads).subspan(_closedQuads))
        for (const SpriteVertex& corner : quad)
            box = Union(box, corner.Position);
    if (IsEmpty(box) || !Sees(box)) {
        // Drops the run, so that the next one starts at the same index.
        Quads.resize(_closedQuads);
        return;
    }
    Translucent.push_back({.Order = order,
                           .Distance = DistanceOf(box.Center()),
                           .Image = image,
                           .FirstQuad = _closedQuads,
                           .QuadCount = int(Quads.size()) - _closedQuads});
    _closedQuads = int(Quads.size());
}

} // namespace QuorvexGames::Engine
