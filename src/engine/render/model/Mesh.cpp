#include "engine/render/model/Mesh.h"

#include "engine/render/Boxes.h"
#include "engine/render/gpu/VertexLayout.h"

namespace QuorvexGames::Engine {

void Mesh::Draw(const Mat4& pose) const {
    const bool isNew = _array.Ensure();
    glBindVertexArray(_array.Id());
    if (isNew) {
        _vertices.Ensure();
        _indices.Ensure();
        glBindBuffer(GL_ARRAY_BUFFER, _vertices.Id());
        glBufferData(GL_ARRAY_BUFFER, std::span(Vertices).size_bytes(), Vertices.data(), GL_STATIC_DRAW);
        glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, _indices.Id());
        glBufferData(GL_ELEMENT_ARRAY_BUFFER, std::span(Indices).size_bytes(), Indices.data(), GL_STATIC_DRAW);
        DescribeAttribute(0, 3, GL_FLOAT, sizeof(MeshVertex), offsetof(MeshVertex, Position));
        DescribeAttribute(1, 4, GL_BYTE, sizeof(MeshVertex), offsetof(MeshVertex, Normal));
        DescribeAttribute(2, 4, GL_UNSIGNED_BYTE, sizeof(MeshVertex), offsetof(MeshVertex, Tint));
        DescribeAttribute(3, 4, GL_UNSIGNED_BYTE, sizeof(MeshVertex), offsetof(MeshVertex, Traits));
        DescribeAttribute(4, 2, GL_FLOAT, sizeof(MeshVertex), offsetof(MeshVertex, Uv));
    }

    const bool isMirrored = Mirrors(pose);
    if (isMirrored)
        glFrontFace(GL_CCW);
    glDrawRangeElements(GL_TRIANGLES, 0, GLuint(Vertices.size() - 1), GLsizei(Indices.size()), GL_UNSIGNED_INT,
                        nullptr);
    if (isMirrored)
        glFrontFace(GL_CW);
}

} // namespace QuorvexGames::Engine
