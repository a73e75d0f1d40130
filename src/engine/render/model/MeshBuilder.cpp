/*
 * Bakes poses into vertices so that many shapes become few meshes. `MeshBuilder` appends placed
 * triangles to one growing mesh until `Build` hands it over. `SceneryBuilder` keeps such a builder
 * for each combination of ground square, shadow and translucency, chooses one by the pose of what
 * is added, and finally turns each that holds triangles into a node of a model.
 */
#include "engine/render/model/MeshBuilder.h"

#include "engine/render/model/Mesh.h"
#include "engine/render/model/Model.h"

namespace QuorvexGames::Engine {

namespace {

constexpr std::uint32_t Unused = ~0u;

// Normalized first, so the input may have any length, and the scale of 127 keeps both signs within
// a signed byte.
std::array<std::int8_t, 4> Packed(Vec3 direction) {
    const Vec3 scaled = glm::round(Normalized(direction) * 127.0f);
    return {std::int8_t(scaled.x), std::int8_t(scaled.y), std::int8_t(scaled.z), 0};
}

int MainAxis(Vec3 direction) {
    // The weights settle the ties that bevels would otherwise break at random.
    const Vec3 size = glm::abs(direction) * Vec3(1, 1.02f, 1.01f);
    // At a tie y beats z and z beats x: (1, 0, 1) weighs 1, 0 and 1.01 and gives axis 2.
    return size.y > size.x && size.y > size.z ? 1 : size.z > size.x ? 2 : 0;
}

/// Where a point lies on a pattern that is projected along `axis`; its top is up, or forward on level faces.
Vec2 Projected(Vec3 point, int axis) {
    // The signs are turned because v grows downwards from the top row of a picture.
    return {axis == 0 ? point.z : point.x, axis == 1 ? -point.z : -point.y};
}

/// The corners of a triangle, wound to face outwards once `pose` is applied.
std::array<std::uint32_t, 3> Corners(std::span<const std::uint32_t> indices, std::size_t first, bool mirrored) {
    return {indices[first], indices[first + (mirrored ? 2 : 1)], indices[first + (mirrored ? 1 : 2)]};
}

// Keeps normals square to their surface under uneven scaling: doubling x turns (1, 1, 0) into
// (0.5, 1, 0). The pose must be invertible, and `Packed` mends the length.
glm::mat3 NormalMatrix(const Mat4& pose) {
    return glm::transpose(glm::inverse(glm::mat3(pose)));
}

} // namespace

Mesh& MeshBuilder::Target() {
    if (!_mesh)
        _mesh = std::make_shared<Mesh>();
    return *_mesh;
}

bool MeshBuilder::Skips(Vec3 a, Vec3 b, Vec3 c) const {
    // Compares the placed triangle, not the source one. -0.8 takes in whatever faces within about
    // 37 degrees of straight down.
    return SkipsUndersides && Normalized(glm::cross(b - a, c - a)).y < -0.8f;
}

void MeshBuilder::Add(const Geometry& geometry, const Mat4& pose, const Swatch& swatch, float footShade) {
    std::vector<Vec3> placed;
    Bounds box = NoBounds;
    for (const Vec3 position : geometry.Positions)
        box = Union(box, placed.emplace_back(pose * Vec4(position, 1)));
    const float height = box.Size().y;
    const glm::mat3 turn = NormalMatrix(pose);
    const bool mirrored = Mirrors(pose);
    const Color color = swatch.Glows ? swatch.Shaded() : swatch.Base;
    // Paint wins when a swatch is both paint and trim.
    const float role = swatch.IsPaint ? 1 : swatch.IsTrim ? 0.5f : 0;

    // A painted vertex is needed once for each axis along which its triangles project the pattern.
    Mesh& mesh = Target();
    // Three slots for each source vertex, so vertex 5 projected along y is in slot 16. Without
    // paint the axis is 0 throughout and vertices stay shared.
    std::vector<std::uint32_t> added(3 * placed.size(), Unused);
    for (std::size_t first = 0; first < geometry.Indices.size(); first += 3) {
        const auto corners = Corners(geometry.Indices, first, mirrored);
        const Vec3 a = placed[corners[0]], b = placed[corners[1]], c = placed[corners[2]];
        // Vertices are added only below this, so those used by skipped triangles alone never reach
        // the mesh.
        if (Skips(a, b, c))
            continue;
        const int axis = swatch.IsPaint ? MainAxis(glm::cross(b - a, c - a)) : 0;
        for (const std::uint32_t corner : corners) {
            std::uint32_t& index = added[3 * corner + axis];
            if (index == Unused) {
                index = std::uint32_t(mesh.Vertices.size());
                const Vec3 point = placed[corner];
                // 0 at the top and 1 at the foot: with a `footShade` of 0.4, a point half way down
                // keeps 0.8 of its shade. Flat shapes count as all top, which avoids dividing by
                // almost nothing.
                const float lowness = height > 0.01f ? (box.Max.y - point.y) / height : 0;
                const Color traits{float(swatch.Glows), role, float(swatch.IsGlossy),
                                   swatch.Shade * (1 - footShade * lowness)};
                mesh.Vertices.push_back({point, Packed(turn * geometry.Normals[corner]), Rgba8::From(color),
                                         Rgba8::From(traits), Projected(point, axis)});
            }
            mesh.Indices.push_back(index);
        }
    }
}

void MeshBuilder::Add(const Mesh& source, const Mat4& pose) {
    const glm::mat3 turn = NormalMatrix(pose);
    const bool mirrored = Mirrors(pose);
    std::vector<MeshVertex> placed = source.Vertices;
    for (MeshVertex& vertex : placed) {
        vertex.Position = pose * Vec4(vertex.Position, 1);
        // The packed bytes can go in unscaled, since only their direction matters to `Packed`.
        vertex.Normal = Packed(turn * Vec3(vertex.Normal[0], vertex.Normal[1], vertex.Normal[2]));
    }

    Mesh& mesh = Target();
    // One slot is enough here: tints, traits and pattern coordinates are copied as they are, so no
    // vertex has to be split.
    std::vector<std::uint32_t> added(placed.size(), Unused);
    for (std::size_t first = 0; first < source.Indices.size(); first += 3) {
        const auto corners = Corners(source.Indices, first, mirrored);
        if (Skips(placed[corners[0]].Position, placed[corners[1]].Position, placed[corners[2]].Position))
            continue;
        for (const std::uint32_t corner : corners) {
            if (added[corner] == Unused) {
                added[corner] = std::uint32_t(mesh.Vertices.size());
                mesh.Vertices.push_back(placed[corner]);
            }
            mesh.Indices.push_back(added[corner]);
        }
    }
}

std::shared_ptr<const Mesh> MeshBuilder::Build() {
    // Moving the mesh out is what lets the next `Add` start a new one.
    const std::shared_ptr<Mesh> mesh = std::move(_mesh);
    if (!mesh || mesh->Indices.empty())
        return nullptr;
    mesh->Vertices.shrink_to_fit();
    mesh->Indices.shrink_to_fit();
    // Measured from the vertices that were kept, so skipped undersides do not widen the box.
    mesh->Box = NoBounds;
    for (const MeshVertex& vertex : mesh->Vertices) {
        mesh->Box = Union(mesh->Box, vertex.Position);
        mesh->IsTranslucent |= vertex.Tint.A < 255;
    }
    return mesh;
}

MeshBuilder& SceneryBuilder::BuilderAt(const Mat4& pose, Shadow shadow, bool isTranslucent) {
    // Rounds down, not towards 0, so with squares of 50 an x of -10 falls in square -1 and 10 in
    // square 0.
    const glm::ivec4 square = glm::floor(pose[3] / _squareSize);
    MeshBuilder& builder = _squares[{square.x, square.z, shadow, isTranslucent}];
    builder.SkipsUndersides = true;
    return builder;
}

void SceneryBuilder::Add(const Geometry& geometry, const Mat4& pose, const Swatch& swatch, Shadow shadow,
                         float footShade) {
    BuilderAt(pose, shadow, swatch.Base.A < 1).Add(geometry, pose, swatch, footShade);
}

// The square comes from the pose of the whole model, so its nodes stay together even when some
// reach into the next square.
void SceneryBuilder::Add(const Model& model, const Mat4& pose) {
    for (const Model::Node& node : model.Nodes)
        if (node.Shape && model.IsShown(node))
            BuilderAt(pose, node.CastsShadow ? Shadow::Cast : Shadow::None, node.Shape->IsTranslucent)
                .Add(*node.Shape, pose * model.RestPose(node));
}

void SceneryBuilder::Add(const Mesh& mesh, Vec3 center, Shadow shadow) {
    // `center` only picks the square; the vertices are taken over unmoved.
    BuilderAt(Placement(center), shadow, mesh.IsTranslucent).Add(mesh, Mat4(1));
}

Model SceneryBuilder::Build() {
    Model model{.Name = "Scenery", .Nodes{{}}};
    // Empties the builder for the next round. Squares whose triangles were all skipped answer null
    // and get no node.
    for (auto& [key, builder] : std::exchange(_squares, {}))
        if (auto mesh = builder.Build())
            model.Nodes.push_back(
                {.Name = "Scenery", .Parent = 0, .Shape = std::move(mesh), .CastsShadow = key.Shading == Shadow::Cast});
    return model;
}

void SceneryBuilder::AddTo(GameObject& parent) {
    Build().AddTo(parent);
}

} // namespace QuorvexGames::Engine
