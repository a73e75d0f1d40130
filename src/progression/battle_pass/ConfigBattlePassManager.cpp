/*
 * Looks up the experience at which an item or reward of the track unlocks, and writes such amounts
 * into translated texts as stars. Items and targets are two lists matched by index.
 */
#include "progression/battle_pass/ConfigBattlePassManager.h"

#include "engine/storage/DefineAsset.h"
#include "progression/battle_pass/BattlePassFormatter.h"

namespace QuorvexGames::Valdrune {

// Gives raw experience, not stars. An item beyond the end of the targets yields 0, while nullopt
// means that no item matched.
std::optional<int> ConfigBattlePassManager::GetBpStarsAmountByType(
    const std::function<bool(const ConfigBattlePassItem&)>& condition) const {
    for (std::size_t i = 0; i < _items.size(); ++i)
        if (condition(*_items[i]))
            return i < _targetExperienceLevels.size() ? _targetExperienceLevels[i] : 0;
    return std::nullopt;
}

std::optional<int>
ConfigBattlePassManager::GetTargetOfReward(const std::function<bool(const Reward&)>& condition) const {
    return GetBpStarsAmountByType(
        [&](const ConfigBattlePassItem& item) { return std::ranges::any_of(item._battlePassRewards, condition); });
}

std::string ConfigBattlePassManager::FillInStars(std::string text, int experience) const {
    const std::string stars = BattlePassFormatter::FormatValueForBattlePass(experience);
    // The search goes on behind the inserted stars, so they are not searched themselves. An empty
    // marker would match everywhere and never let the loop end, which is why Validate refuses it.
    for (auto at = text.find(StarsMarker); at != text.npos; at = text.find(StarsMarker, at + stars.size()))
        text.replace(at, StarsMarker.size(), stars);
    return text;
}

void ConfigBattlePassManager::Validate() const {
    if (_items.size() < 2)
        Fail("the track needs two items at least");
    if (_targetExperienceLevels.size() > _items.size())
        Fail("there are more targets than items");
    if (StarsMarker.empty())
        Fail("the stars marker is empty");
}

} // namespace QuorvexGames::Valdrune

DEFINE_ASSET(QuorvexGames::Valdrune::ConfigBattlePassManager)
