#pragma once

#include "engine/render/model/Model.h"
#include "engine/render/recipe/RecipeValues.h"

namespace QuorvexGames::Engine {

enum class RecipeAxis { X, Y, Z };
ENUM_NAMES(RecipeAxis, X, Y, Z)

enum class RecipeMirror { None, X, Z, XZ };
ENUM_NAMES(RecipeMirror, None, X, Z, XZ)

/// Copy n is turned about its parent's origin and moved, each n times.
struct RecipeRepeat {
    int Count = 1;
    Vec3 Step, Turn;

    RECORD(RecipeRepeat, (), Count, Step, Turn)
};

/// A model, or a part of one: at most one primitive, another recipe, and parts of its own. docs/content.md explains
/// the fields.
struct ModelRecipe {
    std::optional<Triple> Box, Ball, Dome;
    std::vector<float> Cylinder;
    std::optional<Vec2> Torus, Quad;
    std::optional<Interval> Disc;
    std::vector<Vec2> Lathe, Prism;
    std::vector<Vec3> Rod;

    std::optional<RecipeAxis> Along;
    std::optional<float> Bevel;
    Vec2 Taper{1}, Skew;
    float Depth = 1;
    Interval Radius{0.3f, 0.3f};
    std::optional<Vec2> Section;
    int Sides = 0;
    float Rough = 0;
    bool Flat = false;

    std::string Use;
    std::vector<ModelRecipe> Parts;

    Vec3 At, Turn;
    Triple Scale;
    RecipeMirror Mirror = RecipeMirror::None;
    RecipeRepeat Repeat;
    std::optional<int> Tier;
    int From = 0, Until = 1000;

    std::string Color;
    PaletteRecipe Palette;
    std::string PaletteOf; ///< A recipe whose palette follows its own.

    std::string Node, Material;
    std::vector<NodeMotion> Motions;
    bool Hidden = false, Shadow = true;

    RECORD(ModelRecipe, (), Box, Ball, Dome, Cylinder, Torus, Quad, Disc, Lathe, Prism, Rod, Along, Bevel, Taper, Skew,
           Depth, Radius, Section, Sides, Rough, Flat, Use, Parts, At, Turn, Scale, Mirror, Repeat, Tier, From, Until,
           Color, Palette, PaletteOf, Node, Material, Motions, Hidden, Shadow)

    void Validate() const;
};

} // namespace QuorvexGames::Engine
