#pragma once

#include "engine/render/recipe/RecipeNames.h"
#include "engine/scene/Component.h"
#include "engine/storage/Record.h"

namespace QuorvexGames::Valdrune {

/// How a region looks behind the merge screen's robot.
struct BackdropLook {
    ModelName Environment; ///< A stretch of the way that it walks.
    ModelName Background;  ///< A stretch of the skyline.
    Color Sky, Haze;       ///< Overhead, and at the horizon.
    Color Sun{0.42f, 0.36f, 0.24f};
    Color Fill{0.69f, 0.73f, 0.85f};

    RECORD(BackdropLook, (), Environment, Background, Sky, Haze, Sun, Fill)
};

/// A region's backdrop; `MergeMenuView` lays its pieces out and moves them.
class MergeMenuMap final : public Component {
public:
    const BackdropLook Look;

    explicit MergeMenuMap(BackdropLook look) : Look(std::move(look)) {}
};

} // namespace QuorvexGames::Valdrune
