#pragma once

#include "engine/scene/Component.h"
#include "progression/achievements/AchievementsTypes.h"

namespace QuorvexGames::Valdrune {

/// The debug menu's buttons that add to a counter; it sizes its own height.
class AchievementsCheatsView final : public Component {
public:
    Event<AchievementsTypes> AddClicked;

    static AchievementsCheatsView& Build(GameObject& root);
};

} // namespace QuorvexGames::Valdrune
