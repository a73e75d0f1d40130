#pragma once

#include "engine/base/Random.h"
#include "engine/base/Single.h"
#include "engine/render/Material.h"
#include "engine/render/recipe/RecipeBook.h"
#include "engine/render/recipe/Swatch.h"

namespace QuorvexGames::Engine {

class Model;
struct EffectRecipe;
struct MaterialRecipe;
struct ModelRecipe;
struct ParticleEffect;

/// Keeps the recipes of models, effects and materials, and what has been made of them. All is read on first use.
class RenderLibrary final : public Single<RenderLibrary> {
public:
    Texture SpriteAtlas;
    RandomGenerator Seeds; ///< For the particle systems, so that no two play alike.

    RenderLibrary();
    ~RenderLibrary();

    const RecipeBook<ModelRecipe>& ModelRecipes();
    const RecipeBook<EffectRecipe>& EffectRecipes();
    const RecipeBook<MaterialRecipe>& MaterialRecipes();
    /// The palette of the model recipe "common", which every model may draw on.
    const Palette& CommonColors();

    const Model& GetModel(std::string_view name);
    const ParticleEffect& GetEffect(std::string_view name);
    MaterialPtr GetMaterial(std::string_view name);

private:
    struct Shelves;

    std::unique_ptr<Shelves> _shelves;
};

} // namespace QuorvexGames::Engine
