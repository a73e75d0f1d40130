#pragma once

#include "data/rewards/Reward.h"
#include "engine/canvas/Sprite.h"

namespace QuorvexGames::Valdrune {

/// How a reward is pictured, on the track and in the popups alike.
struct RewardLook {
    Sprite Icon;
    Color Ground;       ///< Of the card behind the icon.
    std::string Name;   ///< Translated.
    std::string Detail; ///< Likewise: what it is good for.

    static RewardLook Of(const Reward& reward);
};

/// The amount that it is worth now, in the short form; empty for the kinds that have none.
std::string FormatAmount(const Reward& reward);

/// One reward for each currency, booster type and other kind with an amount, summed, in the order they were first met.
/// Skins stay apart, and what only opens content is left out.
std::vector<Reward> SumUp(std::span<const Reward> rewards);

} // namespace QuorvexGames::Valdrune
