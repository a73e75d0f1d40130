#pragma once

#include "engine/render/Material.h"

#include <optional>

namespace QuorvexGames::Engine {

class Mesh;

/// A tree of named nodes with one merged mesh each, built from a recipe in assets/models/ (see docs/content.md).
class Model {
public:
    /// How a node moves around its rest pose; played by `ModelMotion`.
    struct Motion {
        enum class Drive { Always, Move, Shoot };

        Drive On = Drive::Always;
        float Rate = 1;  ///< Cycles for each of the drive's.
        float Phase = 0; ///< Cycles.
        Vec3 Swing;      ///< Degrees to either side.
        Vec3 Slide;      ///< Units to either side.
        Vec3 Lift;       ///< Units, during the half of a cycle in which the swing and the slide rise.
        Vec3 Pulse;      ///< Share of its size to either side.
        Vec3 Spin;       ///< Degrees in a cycle.
    };

    struct Node {
        std::string Name;
        int Parent = -1; ///< An earlier node; the first node is the root and has none.
        Vec3 Position;
        Quat Rotation;
        Vec3 Scale{1};
        std::shared_ptr<const Mesh> Shape; ///< None for an anchor.
        MaterialPtr Finish;
        bool CastsShadow = true;
        bool Hidden = false; ///< Its object starts inactive.
        std::vector<Motion> Motions;
    };

    std::string Name;
    std::vector<Node> Nodes;

    /// Built on first use and kept. Throws, naming the recipe, when there is none or it is broken.
    static const Model& Named(std::string_view name);
    static bool Exists(std::string_view name);
    /// Of every recipe, sorted.
    static std::vector<std::string> Names();

    /// Makes `root` the first node and gives it a child for each of the others, on its layer, with a `MeshRenderer`
    /// wherever there is a mesh. The root gets a `ModelMotion` if any node moves.
    void AddTo(GameObject& root) const;
    /// The same on a new child of `parent`, named after the model.
    GameObject& CreateUnder(GameObject& parent) const;

    /// The first node of that name, or null.
    const Node* Find(std::string_view name) const;
    /// From a node's space to the model's, at rest.
    Mat4 RestPose(const Node& node) const;
    /// Neither counts hidden nodes.
    Bounds RestBounds() const;
    int Triangles() const;
    bool IsShown(const Node& node) const;
};

} // namespace QuorvexGames::Engine
