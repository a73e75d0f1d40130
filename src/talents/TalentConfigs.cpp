/*
 * Looks up talents and their colours in config tables and puts together their translated texts.
 * The lookups scan from the front, so the first match wins when a table has duplicates. An unknown
 * id gives null, but a missing colour row fails, because those lookups return a reference and
 * would have nothing to refer to.
 */
#include "talents/TalentConfigs.h"

#include "core/text/LocalizationExtensions.h"
#include "engine/base/Log.h"
#include "engine/storage/DefineAsset.h"
#include "progression/battle_pass/ConfigBattlePassManager.h"

DEFINE_ASSET(QuorvexGames::Valdrune::Talents::BaseTalentConfig)
DEFINE_ASSET(QuorvexGames::Valdrune::Talents::TalentConfigsContainer)
namespace QuorvexGames::Valdrune::Talents {

std::string BaseTalentConfig::GetCompositeTraitDescription() const {
    // Needs at least one trait, which Validate checks.
    const TraitData& trait = _traitsData.front();
    std::vector<std::string> parameters;
    if (trait._value != 0)
        parameters.push_back(fmt::to_string(trait._value));
    // The text gets at least one parameter: value 10 with chance 5 gives 10 and 5, value 0 with
    // chance 5 gives just 5, and both at zero give a single 0.
    if (trait._chance != 0 || parameters.empty())
        parameters.push_back(fmt::to_string(trait._chance));
    return Localize(_description, parameters);
}

void BaseTalentConfig::Validate() const {
    if (_traitsData.empty())
        Fail("The talent \"{}\" has no trait", _id);
}

const BaseTalentConfig* TalentConfigsContainer::GetConfigById(std::string_view id) const {
    const auto found = std::ranges::find_if(_talentConfigs, [&](const auto& talent) { return talent->_id == id; });
    return found == _talentConfigs.end() ? nullptr : found->Get();
}

const TalentBackgroundColorsData& TalentConfigsContainer::GetColorsByRarityType(TalentRarityType rarity) const {
    const auto found = std::ranges::find(_rarityColors, rarity, &TalentBackgroundColorsData::_rarityType);
    if (found == _rarityColors.end())
        Fail("Talents of rarity {} have no colours", int(rarity));
    return *found;
}

const TalentIconsColorsData& TalentConfigsContainer::GetColorsByState(TalentResearchStatus status) const {
    const auto found = std::ranges::find(_iconsColors, status, &TalentIconsColorsData::_researchStatus);
    if (found == _iconsColors.end())
        Fail("Talents of status {} have no colours", int(status));
    return *found;
}

std::string TalentConfigsContainer::GetTalentsTabTitle(bool isUnlock, MoneyType moneyType) const {
    if (isUnlock)
        return Localize(_defaultTalentsTabTitle);
    // The format comes from the config at run time, so fmt cannot check it while compiling, and a
    // malformed one throws.
    const std::string title = fmt::format(fmt::runtime(_lockedTalentsTabTitle), Localize(_unlockAtLocKey));
    const auto& battlePass = ConfigBattlePassManager::Instance();
    const auto target =
        battlePass.GetTargetOfReward([&](const Reward& reward) { return reward._currency == moneyType; });
    // When the battle pass has no matching reward, the title is returned without any stars filled
    // in.
    return target ? battlePass.FillInStars(title, *target) : title;
}

} // namespace QuorvexGames::Valdrune::Talents
