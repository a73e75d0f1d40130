/*
 * Turns a recipe into a `Model` in one recursive walk. `AddCopies` settles tier, colours and
 * placement and calls `AddPart` for each mirrored or repeated copy; that adds the part's primitive
 * and goes back to `AddCopies` for the recipe it uses and for its children. What is inherited
 * travels down in a `Scope` passed by value, so a part's changes reach its descendants and not its
 * siblings. Geometry collects in one builder for each node, and the meshes are built after the
 * walk.
 */
#include "engine/base/Log.h"
#include "engine/render/model/MeshBuilder.h"
#include "engine/render/model/ModelRecipe.h"
#include "engine/render/recipe/RenderLibrary.h"

namespace QuorvexGames::Engine {

namespace {

constexpr float FootShade = 0.16f;
// Counts recipes nested in one another, not uses in all: twenty parts may use one recipe side by
// side, while a 17th level of nesting fails instead of recursing without end.
constexpr int DeepestUse = 16;

/// What a part inherits from those around it.
struct Scope {
    int Node = 0;
    Mat4 ToNode{1};
    // Points at the caller's palette or at a local of an enclosing `AddCopies`, so a scope must
    // not outlive the walk.
    const Palette* Colors = nullptr;
    Swatch Color;
    int Tier = 1;
    int Copy = 0; ///< The mirrorings and repeats on the way here, added up.
    int Uses = 0;
};

int SidesFor(const ModelRecipe& part, float radius) {
    return part.Sides > 0 ? part.Sides : radius < 0.3f ? 6 : radius < 0.8f ? 8 : radius < 1.7f ? 12 : 16;
}

/// Small things get no bevel unless they ask: nobody would see what it costs.
float BevelFor(const ModelRecipe& part, float thickness) {
    // A bevel of 0 in the recipe counts as asked for. Otherwise a thickness of 1 gives 0.18, and
    // the cap of 0.5 holds from about 2.8 on.
    return part.Bevel.value_or(thickness < 0.55f ? 0 : std::min(thickness * 0.18f, 0.5f));
}

/// Lays a primitive's own axis, which is z for a prism and y for the others, along the one the part names.
Quat Laying(const ModelRecipe& part) {
    if (!part.Prism.empty())
        return part.Along == RecipeAxis::X   ? FromEuler({0, -90, 0})
               : part.Along == RecipeAxis::Y ? FromEuler({90, 0, 0})
                                             : Quat();
    return part.Along == RecipeAxis::X   ? FromEuler({0, 0, -90})
           : part.Along == RecipeAxis::Z ? FromEuler({90, 0, 0})
                                         : Quat();
}

/// Walks a recipe, gathering a mesh for each node.
class Assembler {
public:
    Assembler(Model& model, RenderLibrary& library) : _model(model), _library(library) {}

    // The root node stays at the origin: the recipe's own place, turn and scale go through
    // `AddCopies` into the geometry and the child nodes.
    void Assemble(const ModelRecipe& recipe, const Palette& colors) {
        _model.Nodes = {{.Name = _model.Name}};
        _meshes.resize(1);
        Describe(_model.Nodes[0], recipe, {}, Mat4(1));
        AddCopies(recipe, {.Colors = &colors}, true);
        // Only now, since parts that follow a child node still add to its parent's mesh.
        for (std::size_t i = 0; i < _meshes.size(); ++i)
            _model.Nodes[i].Shape = _meshes[i].Build();
    }

private:
    void AddCopies(const ModelRecipe& part, Scope scope, bool isWholeRecipe) {
        // Tests the inherited tier, both ends included, before the part's own replaces it: under
        // tier 1, a part with `From` 2 and `Tier` 3 is left out with all it contains.
        if (scope.Tier < part.From || scope.Tier > part.Until)
            return;
        scope.Tier = part.Tier.value_or(scope.Tier);

        // Declared out here because `scope.Colors` may point at it until the loops below are done.
        Palette colors;
        if (!part.Palette.empty() || !part.PaletteOf.empty()) {
            colors = Recolored(*scope.Colors, part.Palette, isWholeRecipe);
            // In a whole recipe this fills what its own palette left open; in a part it replaces
            // own colours of the same name.
            if (!part.PaletteOf.empty())
                colors = Recolored(colors, _library.ModelRecipes().Get(part.PaletteOf).Palette, isWholeRecipe);
            scope.Colors = &colors;
        }
        if (!part.Color.empty())
            scope.Color = Parse(part.Color, *scope.Colors);

        const Mat4 local = Placement(part.At, FromEuler(part.Turn), part.Scale.Value);
        const int flipsX = part.Mirror == RecipeMirror::X || part.Mirror == RecipeMirror::XZ;
        const int flipsZ = part.Mirror == RecipeMirror::Z || part.Mirror == RecipeMirror::XZ;
        // Mirroring is applied last, in the parent's planes, after the repeat and the part's own
        // placement. `XZ` with a count of 1 makes four copies, numbered 0, 1, 1 and 2, so numbers
        // can recur; a count of 0 makes none.
        for (int z = 0; z <= flipsZ; ++z)
            for (int x = 0; x <= flipsX; ++x)
                for (int n = 0; n < part.Repeat.Count; ++n) {
                    Scope copy = scope;
                    copy.Copy += x + z + n;
                    copy.ToNode *= Placement({}, {}, Vec3(1 - 2 * x, 1, 1 - 2 * z)) *
                                   Placement(part.Repeat.Step * float(n), FromEuler(part.Repeat.Turn * float(n))) *
                                   local;
                    AddPart(part, copy);
                }
    }

    void AddPart(const ModelRecipe& part, Scope scope) {
        if (!part.Node.empty())
            EnterNode(part, scope);
        AddPrimitive(part, scope);
        if (!part.Use.empty()) {
            Scope used = scope;
            if (++used.Uses > DeepestUse)
                Fail("\"{}\" uses itself", part.Use);
            AddCopies(_library.ModelRecipes().Get(part.Use), used, true);
        }
        for (const ModelRecipe& child : part.Parts)
            AddCopies(child, scope, false);
    }

    /// A node takes the part's place and rotation; scale and mirroring go into its mesh.
    void EnterNode(const ModelRecipe& part, Scope& scope) {
        Model::Node node{.Name = part.Node, .Parent = scope.Node, .Position = scope.ToNode[3]};
        if (const auto mark = node.Name.find('#'); mark != std::string::npos)
            node.Name.replace(mark, 1, std::to_string(scope.Copy));
        // Built from the z and y axes alone, so a mirroring is left over as a flip of x. Mirrored
        // on z, for instance, a node turns half around y and its mesh is flipped in x.
        node.Rotation = LookRotation(scope.ToNode[2], scope.ToNode[1]);
        // Takes place and rotation out of the matrix. A part at x = 3 with a scale of 2 becomes a
        // node at 3, and a child part at 1 lies 2 from it.
        scope.ToNode = glm::inverse(Placement(node.Position, node.Rotation)) * scope.ToNode;
        Describe(node, part, scope, scope.ToNode);
        // Taken before the push, so it is the new node's index. Node and builder are added
        // together to keep both lists in step, and a parent has a lower index than its children.
        scope.Node = int(_model.Nodes.size());
        _model.Nodes.push_back(std::move(node));
        _meshes.emplace_back();
    }

    void Describe(Model::Node& node, const ModelRecipe& part, const Scope& scope, const Mat4& baked) const {
        node.Hidden = part.Hidden;
        node.CastsShadow = part.Shadow;
        if (!part.Material.empty())
            node.Finish = Material::Named(part.Material);
        // Mirroring in x keeps the sense of turns about x and reverses those about y and z.
        const Vec3 turning = Mirrors(baked) ? Vec3(1, -1, -1) : Vec3(1);
        for (NodeMotion motion : part.Motions) {
            motion.Phase += motion.Stagger * float(scope.Copy);
            // The w of 0 leaves out translation: a slide of 1 under a scale of 2 becomes 2.
            motion.Slide = baked * Vec4(motion.Slide, 0);
            motion.Lift = baked * Vec4(motion.Lift, 0);
            motion.Scroll = baked * Vec4(motion.Scroll, 0);
            motion.Swing *= turning;
            motion.Spin *= turning;
            node.Motions.push_back(motion);
        }
    }

    void AddPrimitive(const ModelRecipe& part, const Scope& scope) {
        const Quat laying = Laying(part);
        // Sizes are given in the part's axes, but the primitive is built in its own. A box of 1,
        // 2, 3 along x is built as 2, 1, 3 and regains its stated size when it is laid.
        const auto upright = [&](const Triple& size) { return glm::abs(glm::conjugate(laying) * size.Value); };
        const auto add = [&](Geometry geometry, const Mat4& pose = Mat4(1)) {
            if (part.Rough > 0)
                geometry.Roughen(part.Rough);
            if (part.Flat)
                geometry.Facet();
            _meshes[scope.Node].Add(geometry, scope.ToNode * glm::mat4_cast(laying) * pose, scope.Color, FootShade);
        };

        if (part.Box) {
            const Vec3 size = upright(*part.Box);
            add(Geometry::Box(size, BevelFor(part, std::min({size.x, size.y, size.z})), part.Taper, part.Skew));
        } else if (part.Ball || part.Dome) {
            const Vec3 radii = upright(part.Ball ? *part.Ball : *part.Dome);
            const int sides = SidesFor(part, std::max(radii.x, radii.z));
            add(part.Ball ? Geometry::Ball(sides) : Geometry::Dome(sides), Placement({}, {}, radii));
        } else if (!part.Cylinder.empty()) {
            const float bottom = part.Cylinder[0], height = part.Cylinder[1];
            const float top = part.Cylinder.size() > 2 ? part.Cylinder[2] : bottom, radius = std::max(bottom, top);
            add(Geometry::Cylinder(bottom, top, height, SidesFor(part, radius),
                                   BevelFor(part, std::min(radius, height))));
        } else if (part.Torus) {
            add(Geometry::Torus(part.Torus->x, part.Torus->y, SidesFor(part, part.Torus->x + part.Torus->y)));
        } else if (part.Quad) {
            add(Geometry::Quad(*part.Quad));
        } else if (part.Disc) {
            const auto [hole, radius] = *part.Disc;
            add(Geometry::Disc(radius, SidesFor(part, 2 * radius), hole < radius ? hole : 0));
        } else if (!part.Lathe.empty()) {
            add(Geometry::Lathe(part.Lathe, SidesFor(part, std::ranges::max(part.Lathe, {}, &Vec2::x).x)));
        } else if (!part.Prism.empty()) {
            add(Geometry::Prism(part.Prism, part.Depth, BevelFor(part, part.Depth)));
        }

        for (std::size_t i = 1; i < part.Rod.size(); ++i) {
            const Vec3 from = part.Rod[i - 1], to = part.Rod[i];
            const Mat4 pose = Placement((from + to) * 0.5f, Quat(Axis::Up, Normalized(to - from)));
            const float length = glm::distance(from, to), joints = float(part.Rod.size() - 1);
            // Neighbouring pieces share the radius at their joint: from 0.4 to 0.2 over three
            // points, they run 0.4 to 0.3 and 0.3 to 0.2.
            const float start = Lerp(part.Radius.From, part.Radius.To, float(i - 1) / joints);
            const float end = Lerp(part.Radius.From, part.Radius.To, float(i) / joints);
            if (const auto& section = part.Section)
                add(Geometry::Box({section->x, length, section->y}, BevelFor(part, std::min(section->x, section->y)),
                                  part.Taper),
                    pose);
            else
                add(Geometry::Cylinder(start, end, length, SidesFor(part, std::max(start, end))), pose);
        }
    }

    /// A whole recipe's palette only fills gaps, so that whoever uses the recipe may recolour it.
    Palette Recolored(const Palette& outer, const PaletteRecipe& own, bool fillsGaps) const {
        Palette colors = outer;
        // When filling gaps, a text is parsed with the colours added before it. Otherwise it sees
        // just the outer palette, so a replaced colour can still be derived from the old one.
        for (const auto& [name, text] : own)
            if (!fillsGaps || !colors.Find(name))
                colors[name] = Parse(text, fillsGaps ? colors : outer);
        return colors;
    }

    Swatch Parse(std::string_view text, const Palette& colors) const {
        return Swatch::Parse(text, colors, _library.CommonColors());
    }

    Model& _model;
    RenderLibrary& _library;
    std::vector<MeshBuilder> _meshes; ///< One for each node.
};

} // namespace

void ModelRecipe::Validate() const {
    const int primitives = Box.has_value() + Ball.has_value() + Dome.has_value() + Torus.has_value() +
                           Quad.has_value() + Disc.has_value() + !Cylinder.empty() + !Lathe.empty() + !Prism.empty() +
                           !Rod.empty();
    if (primitives > 1)
        Fail("a part has one primitive at most");
    if (Cylinder.size() == 1 || Cylinder.size() > 3)
        Fail("a cylinder is [radius, height] or [bottom radius, height, top radius]");
    if (Sides != 0 && Sides < 3)
        Fail("a round primitive needs three sides");
    for (const auto& size : {Box, Ball, Dome})
        if (size && glm::any(glm::lessThanEqual(size->Value, Vec3(0))))
            Fail("a size must be above 0");
    // An axis of 0 would leave `EnterNode` no direction to turn a node by. A negative scale passes
    // and mirrors the part.
    if (glm::any(glm::equal(Scale.Value, Vec3(0))))
        Fail("a scale must not be 0");
}

Model Model::Build(std::string_view name, const Palette& colors) {
    RenderLibrary& library = RenderLibrary::Instance();
    const ModelRecipe& recipe = library.ModelRecipes().Get(name);
    Model model{.Name = std::string(name)};
    try {
        Assembler(model, library).Assemble(recipe, colors);
    } catch (const std::runtime_error& error) {
        Fail("{}: {}: {}", library.ModelRecipes().FileOf(name), name, error.what());
    }
    return model;
}

} // namespace QuorvexGames::Engine
