/*
 * Draws a mesh and derives a simplified copy of it. Both results are made on first use and kept in
 * mutable members, so `Vertices` and `Indices` should be final before `Draw` or `Coarse` is
 * called. The copy comes from `Clusters`, which merges nearby points, after which triangles that
 * collapsed are left out.
 */
#include "engine/render/model/Mesh.h"

#include "engine/render/Boxes.h"
#include "engine/render/gpu/VertexLayout.h"

namespace QuorvexGames::Engine {

namespace {

/// Gathers points into clusters, each joining the first whose first point is within reach.
class Clusters {
public:
    // A cluster is found by its first point, which never moves, so the cell it is filed under
    // stays right while the sum grows. The result depends on the order of the points.
    std::uint32_t Join(Vec3 point) {
        // Cells are twice the reach wide, so whatever is within reach is in the eight nearest.
        const glm::ivec3 first = glm::floor(point / CellSize - 0.5f);
        for (int corner = 0; corner < 8; ++corner) {
            // With cells 1.6 wide, x = 1.7 gives cells 0 and 1, which span 0 to 3.2 and so cover
            // its reach of 0.9 to 2.5.
            const auto cell = _cells.find(KeyOf(first + glm::ivec3(corner & 1, corner >> 1 & 1, corner >> 2)));
            if (cell == _cells.end())
                continue;
            for (const std::uint32_t index : cell->second)
                if (glm::distance(_seeds[index], point) < Mesh::CoarseDetail) {
                    _sums[index] += Vec4(point, 1);
                    return index;
                }
        }
        _seeds.push_back(point);
        _sums.emplace_back(point, 1);
        return _cells[KeyOf(glm::floor(point / CellSize))].emplace_back(_seeds.size() - 1);
    }

    std::vector<MeshVertex> Centers() const {
        std::vector<MeshVertex> centers;
        // The mean of the joined points. The count is at least 1, and only positions are filled
        // in.
        for (const Vec4 sum : _sums)
            centers.push_back({.Position = sum / sum.w});
        return centers;
    }

private:
    static constexpr float CellSize = 2 * Mesh::CoarseDetail;

    // Distinct while y and z fit in 16 signed bits. Cells further out may share a key, which costs
    // only time, as `Join` still measures the distance.
    static std::int64_t KeyOf(glm::i64vec3 cell) { return (cell.x * 65536 + cell.y) * 65536 + cell.z; }

    std::vector<Vec3> _seeds;
    std::vector<Vec4> _sums; ///< Of the points, and their count.
    std::unordered_map<std::int64_t, std::vector<std::uint32_t>> _cells;
};

} // namespace

// The first call writes although the method is const, so two threads must not make it at once.
const Mesh& Mesh::Coarse() const {
    if (_coarse)
        return *_coarse;
    Clusters clusters;
    std::vector<std::uint32_t> clusterOf;
    for (const MeshVertex& vertex : Vertices)
        clusterOf.push_back(clusters.Join(vertex.Position));

    _coarse = std::make_unique<Mesh>();
    _coarse->Vertices = clusters.Centers();
    _coarse->Box = Box;
    for (std::size_t i = 0; i < Indices.size(); i += 3) {
        const std::uint32_t a = clusterOf[Indices[i]], b = clusterOf[Indices[i + 1]], c = clusterOf[Indices[i + 2]];
        // Two corners in one cluster leave a triangle without area.
        if (a != b && b != c && c != a)
            _coarse->Indices.insert(_coarse->Indices.end(), {a, b, c});
    }
    return *_coarse;
}

void Mesh::Draw(const Mat4& pose) const {
    const bool isNew = _array.Ensure();
    glBindVertexArray(_array.Id());
    // The vertex array remembers the index buffer and the attributes bound while it is bound, so
    // it has to be bound first, and later draws need nothing else.
    if (isNew) {
        _vertices.Ensure();
        _indices.Ensure();
        glBindBuffer(GL_ARRAY_BUFFER, _vertices.Id());
        glBufferData(GL_ARRAY_BUFFER, std::span(Vertices).size_bytes(), Vertices.data(), GL_STATIC_DRAW);
        glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, _indices.Id());
        glBufferData(GL_ELEMENT_ARRAY_BUFFER, std::span(Indices).size_bytes(), Indices.data(), GL_STATIC_DRAW);
        DescribeAttribute(0, 3, GL_FLOAT, sizeof(MeshVertex), offsetof(MeshVertex, Position));
        // Scaled on the way to the shader, so 127 arrives as 1; the fourth byte is padding.
        DescribeAttribute(1, 4, GL_BYTE, sizeof(MeshVertex), offsetof(MeshVertex, Normal));
        DescribeAttribute(2, 4, GL_UNSIGNED_BYTE, sizeof(MeshVertex), offsetof(MeshVertex, Tint));
        DescribeAttribute(3, 4, GL_UNSIGNED_BYTE, sizeof(MeshVertex), offsetof(MeshVertex, Traits));
        DescribeAttribute(4, 2, GL_FLOAT, sizeof(MeshVertex), offsetof(MeshVertex, Uv));
    }

    // A mirrored pose reverses the winding on screen, so the front face is switched for this draw
    // alone. Otherwise `Draw` relies on GL_CW being set already.
    const bool isMirrored = Mirrors(pose);
    if (isMirrored)
        glFrontFace(GL_CCW);
    // The range promises that every index is below the vertex count, and it needs at least one
    // vertex.
    glDrawRangeElements(GL_TRIANGLES, 0, GLuint(Vertices.size() - 1), GLsizei(Indices.size()), GL_UNSIGNED_INT,
                        nullptr);
    if (isMirrored)
        glFrontFace(GL_CW);
}

} // namespace QuorvexGames::Engine
