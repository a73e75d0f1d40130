#pragma once

#include "engine/render/Material.h"
#include "engine/render/recipe/Swatch.h"
#include "engine/storage/Record.h"

#include <span>

namespace QuorvexGames::Engine {

class Mesh;

/// What makes a motion run: the passing of time, `ModelMotion::MoveRate`, or `ModelMotion::Shoot`.
enum class MotionDrive { Always, Move, Shoot };
ENUM_NAMES(MotionDrive, Always, Move, Shoot)

/// How a node moves around its rest pose, in its own axes; played by `ModelMotion`.
struct NodeMotion {
    MotionDrive On = MotionDrive::Always;
    float Rate = 1;    ///< Cycles for each of the drive's.
    float Phase = 0;   ///< Cycles.
    float Stagger = 0; ///< Added to the phase for each mirroring and repeat that made the node.
    Vec3 Swing;        ///< Degrees to either side.
    Vec3 Slide;        ///< Units to either side.
    Vec3 Lift;         ///< Units, during the half of a cycle in which the swing and the slide rise.
    Vec3 Pulse;        ///< Share of its size to either side.
    Vec3 Blink;        ///< Share of its size that it loses for a moment in each cycle.
    Vec3 Scroll;       ///< Units in a cycle, after which it jumps back, as a row of treads can.
    Vec3 Spin;         ///< Degrees in a cycle.

    RECORD(NodeMotion, (), On, Rate, Phase, Stagger, Swing, Slide, Lift, Pulse, Blink, Scroll, Spin)
};

/// A tree of named nodes with one merged mesh each, built from a recipe in assets/models/ (see docs/content.md).
class Model {
public:
    struct Node {
        std::string Name;
        int Parent = -1; ///< An earlier node; the first node is the root and has none.
        Vec3 Position;
        Quat Rotation;
        std::shared_ptr<const Mesh> Shape; ///< None for an anchor.
        MaterialPtr Finish;
        bool CastsShadow = true;
        bool Hidden = false; ///< Its object starts inactive.
        std::vector<NodeMotion> Motions;
    };

    std::string Name;
    std::vector<Node> Nodes;

    /// Built on first use and kept. Throws, naming the recipe, when there is none or it is broken.
    static const Model& Named(std::string_view name);
    /// A fresh one, in which `colors` replace the recipe's colours of the same names.
    static Model Build(std::string_view name, const Palette& colors = {});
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
    /// Whether neither it nor an ancestor is hidden, but for those named in `revealed`.
    bool IsShown(const Node& node, std::span<const std::string> revealed = {}) const;
};

} // namespace QuorvexGames::Engine
