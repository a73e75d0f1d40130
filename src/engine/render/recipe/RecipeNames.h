#pragma once

#include "engine/Forward.h"

#include <string>
#include <string_view>

namespace QuorvexGames::Engine {

enum class RecipeKind { Model, Effect, Material };

/// Throws when there is no recipe of that kind and name.
void RequireRecipe(RecipeKind kind, std::string_view name);

/// A configuration field that names a recipe, which has to exist when the field is read; "" is none.
template <RecipeKind Kind>
struct RecipeName {
    std::string Name;

    static RecipeName Named(std::string_view name) {
        RequireRecipe(Kind, name);
        return {std::string(name)};
    }

    explicit operator bool() const { return !Name.empty(); }
    operator std::string_view() const { return Name; }
    bool operator==(const RecipeName&) const = default;
};

using ModelName = RecipeName<RecipeKind::Model>;
using EffectName = RecipeName<RecipeKind::Effect>;
using MaterialName = RecipeName<RecipeKind::Material>;

} // namespace QuorvexGames::Engine
