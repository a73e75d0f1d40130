/*
 * Looks up shared visuals by enum value. A currency without an icon only logs a warning and yields
 * an empty sprite, while a missing effect or reward view ends the call through Fail.
 */
#include "data/config/ConfigReferences.h"

#include "engine/storage/DefineAsset.h"

DEFINE_ASSET(QuorvexGames::Valdrune::CurrencyIconsConfig)
DEFINE_ASSET(QuorvexGames::Valdrune::ConfigReferences)

namespace QuorvexGames::Valdrune {

Sprite CurrencyIconsConfig::Get(MoneyType currency) const {
    // The search compares keys alone and stops at the first match, so a second entry for the same
    // currency is never returned.
    if (const auto found = std::ranges::find(_items, currency, &Pair::_key); found != _items.end())
        return found->_data;
    Log::Warning("Unsupported MoneyType={}", EnumName(currency));
    return {};
}

const Template<InvincibilityView>& ConfigReferences::GetInvincibilityVFX(MapTypes illumination) const {
    switch (illumination) {
    case MapTypes::Light: return _spawnInvincibilityLightVFX;
    case MapTypes::Dark: return _spawnInvincibilityDarkVFX;
    }
    // Reached by a value other than Light and Dark. No return follows, so this relies on Fail not
    // coming back.
    Fail("Config {} contaubs no invisibility vfx for {}", AssetName(), EnumName(illumination));
}

const Template<RewardAttractionView>& ConfigReferences::GetAttractionView(MoneyType currency) const {
    switch (currency) {
    case MoneyType::Cash: return _coinsAttractionView;
    case MoneyType::Gems: return _gemsAttractionView;
    default: Fail("No view for currency={}", EnumName(currency));
    }
}

} // namespace QuorvexGames::Valdrune
