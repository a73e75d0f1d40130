#pragma once

#include "engine/render/Boxes.h"
#include "engine/render/model/Geometry.h"
#include "engine/render/recipe/Swatch.h"

#include <map>
#include <memory>

namespace QuorvexGames::Engine {

class Mesh;
class Model;

/// Merges primitives and meshes into one mesh.
class MeshBuilder {
public:
    /// Leaves out the faces that look down, for what is only ever seen from above.
    bool SkipsUndersides = false;

    /// `footShade` darkens it towards its lowest point by that share, which stands in for the light its own bulk hides.
    void Add(const Geometry& geometry, const Mat4& pose, const Swatch& swatch, float footShade = 0);
    void Add(const Mesh& mesh, const Mat4& pose);
    /// Answers what was added since the last call, or null when that is nothing.
    std::shared_ptr<const Mesh> Build();

private:
    Mesh& Target();
    bool Skips(Vec3 a, Vec3 b, Vec3 c) const;

    std::shared_ptr<Mesh> _mesh;
};

/// Merges the still scenery of a level, seen from above, into a mesh for each square of the ground: few enough to draw
/// quickly, and small enough that most are out of view.
class SceneryBuilder {
public:
    enum class Shadow { Cast, None };

    explicit SceneryBuilder(float squareSize = 50) : _squareSize(squareSize) {}

    /// Each goes to the square that its origin is in. The ground itself should cast no shadow.
    void Add(const Geometry& geometry, const Mat4& pose, const Swatch& swatch, Shadow shadow, float footShade = 0);
    /// Its shown nodes, at rest and without their materials.
    void Add(const Model& model, const Mat4& pose);
    /// One that is in place already, around `center`.
    void Add(const Mesh& mesh, Vec3 center, Shadow shadow);

    /// Answers what was added since the last call, with a node for each mesh.
    Model Build();
    /// Gives `parent` a child with a `MeshRenderer` for each of those.
    void AddTo(GameObject& parent);

private:
    struct Key {
        int X, Z;
        Shadow Shading;
        bool IsTranslucent;

        auto operator<=>(const Key&) const = default;
    };

    MeshBuilder& BuilderAt(const Mat4& pose, Shadow shadow, bool isTranslucent);

    float _squareSize;
    std::map<Key, MeshBuilder> _squares;
};

} // namespace QuorvexGames::Engine
