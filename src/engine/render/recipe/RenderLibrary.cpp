/*
 * Reads the books of recipes when they are first asked for, and builds each model, effect and
 * material once per name. Everything made is kept in `Shelves`, and the static lookups of `Model`
 * and `Material` go through the one library instance. Recipes come from the books and finished
 * things from the shelves, so asking whether a name exists builds nothing. The readers for values
 * given as one number or a list are here as well.
 */
#include "engine/render/recipe/RenderLibrary.h"

#include "engine/render/effects/ParticleEffect.h"
#include "engine/render/effects/SpriteAtlas.h"
#include "engine/render/model/ModelRecipe.h"
#include "engine/render/recipe/MaterialRecipe.h"
#include "engine/render/recipe/RecipeNames.h"
#include "engine/storage/Serialize.h"

namespace QuorvexGames::Engine {

namespace {

// `std::less<>` allows a search by `string_view` without making a string.
template <class Made>
using Shelf = std::map<std::string, Made, std::less<>>;

template <class Made, class Maker>
Made& TakeOrMake(Shelf<Made>& shelf, std::string_view name, Maker make) {
    // `make` finishes before anything is inserted, so a failure leaves no entry behind. It may add
    // other names, since a map's references outlive insertions, but asking for its own name would
    // recurse without end.
    const auto found = shelf.find(name);
    return (found != shelf.end() ? found : shelf.emplace(name, make()).first)->second;
}

template <class Recipe>
const RecipeBook<Recipe>& Opened(std::optional<RecipeBook<Recipe>>& book, std::string_view folder) {
    // If reading throws, the book stays empty and the next call tries again.
    return book ? *book : book.emplace(folder);
}

/// Reads a list of numbers, or one number that stands for all of them.
template <class Vector>
void ReadSpread(Archive& archive, Vector& numbers) {
    // A single 2 fills a `Triple` with (2, 2, 2) and an `Interval` with 2 to 2.
    if (archive.Peek() == Archive::Kind::List)
        return Serialize(archive, numbers);
    float number = 0;
    archive.Real(number);
    numbers = Vector(number);
}

} // namespace

void Triple::Serialize(Archive& archive) {
    ReadSpread(archive, Value);
}

void Interval::Serialize(Archive& archive) {
    Vec2 ends;
    ReadSpread(archive, ends);
    *this = {ends.x, ends.y};
}

template <class Recipe>
RecipeBook<Recipe>::RecipeBook(std::string_view folder) : _folder(folder) {
    // `try_emplace` leaves an existing entry alone and returns it, which is how the message can
    // name both files. Names must be unique across the whole folder, not just within a file.
    for (const std::string& stem : Assets::List(folder, ".json")) {
        const std::string file = fmt::format("{}/{}.json", folder, stem);
        for (auto& [name, recipe] : LoadRecord<std::map<std::string, Recipe>>(file))
            if (const auto [entry, isNew] = _entries.try_emplace(name, std::move(recipe), file); !isNew)
                Fail("{}: \"{}\" is in {} too", file, name, entry->second.File);
    }
}

struct RenderLibrary::Shelves {
    std::optional<RecipeBook<ModelRecipe>> ModelBook;
    std::optional<RecipeBook<EffectRecipe>> EffectBook;
    std::optional<RecipeBook<MaterialRecipe>> MaterialBook;
    std::optional<Palette> Common;
    Shelf<Model> Models;
    Shelf<ParticleEffect> Effects;
    Shelf<MaterialPtr> Materials;
};

RenderLibrary::RenderLibrary() : SpriteAtlas(SpriteAtlas::Size, SpriteAtlas::Paint), _shelves(new Shelves) {}

// Defaulted here, where `Shelves` is a complete type and can be destroyed.
RenderLibrary::~RenderLibrary() = default;

const RecipeBook<ModelRecipe>& RenderLibrary::ModelRecipes() {
    return Opened(_shelves->ModelBook, "models");
}

const RecipeBook<EffectRecipe>& RenderLibrary::EffectRecipes() {
    return Opened(_shelves->EffectBook, "effects");
}

const RecipeBook<MaterialRecipe>& RenderLibrary::MaterialRecipes() {
    return Opened(_shelves->MaterialBook, "materials");
}

const Palette& RenderLibrary::CommonColors() {
    if (!_shelves->Common) {
        Palette colors;
        // Without a "common" recipe the palette is empty, which is not an error.
        if (ModelRecipes().Contains("common"))
            for (const auto& [name, text] : ModelRecipes().Get("common").Palette)
                colors[name] = Swatch::Parse(text, colors);
        // Stored only once complete, so a text that throws does not leave half a palette behind.
        _shelves->Common = std::move(colors);
    }
    return *_shelves->Common;
}

const Model& RenderLibrary::GetModel(std::string_view name) {
    return TakeOrMake(_shelves->Models, name, [&] { return Model::Build(name); });
}

const ParticleEffect& RenderLibrary::GetEffect(std::string_view name) {
    return TakeOrMake(_shelves->Effects, name, [&] { return ParticleEffect::Build(name); });
}

MaterialPtr RenderLibrary::GetMaterial(std::string_view name) {
    // An unknown name throws in `Get`, before anything is shelved. Callers asking for the same
    // name share one material.
    return TakeOrMake(_shelves->Materials, name, [&] { return MaterialRecipes().Get(name).Build(name); });
}

const Model& Model::Named(std::string_view name) {
    return RenderLibrary::Instance().GetModel(name);
}

bool Model::Exists(std::string_view name) {
    return RenderLibrary::Instance().ModelRecipes().Contains(name);
}

std::vector<std::string> Model::Names() {
    return RenderLibrary::Instance().ModelRecipes().Names();
}

MaterialPtr Material::Named(std::string_view name) {
    return RenderLibrary::Instance().GetMaterial(name);
}

bool Material::Exists(std::string_view name) {
    return RenderLibrary::Instance().MaterialRecipes().Contains(name);
}

void RequireRecipe(RecipeKind kind, std::string_view name) {
    // The recipes fetched below are dropped: `Get` is called because it throws for a missing name.
    // Nothing is built, though the book is read if this is its first use.
    RenderLibrary& library = RenderLibrary::Instance();
    switch (kind) {
    case RecipeKind::Model: library.ModelRecipes().Get(name); break;
    case RecipeKind::Effect: library.EffectRecipes().Get(name); break;
    case RecipeKind::Material: library.MaterialRecipes().Get(name); break;
    }
}

} // namespace QuorvexGames::Engine
