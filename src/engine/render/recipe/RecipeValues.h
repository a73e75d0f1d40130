#pragma once

#include "engine/base/Math.h"
#include "engine/base/OrderedMap.h"
#include "engine/base/Random.h"
#include "engine/storage/Record.h"

#include <optional>
#include <string>

namespace QuorvexGames::Engine {

class Archive;

/// In a file, [x, y, z] or one number for all three.
struct Triple {
    Vec3 Value{1};

    void Serialize(Archive& archive);
};

/// In a file, [from, to] or one number for both.
struct Interval {
    float From = 0, To = 0;

    float Pick(RandomGenerator& chance) const { return chance.Range(From, To); }
    void Serialize(Archive& archive);
};

/// Names and texts of swatches; see `Swatch::Parse`.
using PaletteRecipe = OrderedMap<std::string, std::string>;

} // namespace QuorvexGames::Engine
