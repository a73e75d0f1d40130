#pragma once

#include "engine/storage/Resources.h"

namespace QuorvexGames::Valdrune {

class ConfigMoneyOffer final : public ConfigAsset {
public:
    int MoneyOfferMultiplier = 0; ///< Of the higher of the two prices that the player is saving for.
    float FadeOutDuration = 0;    ///< Seconds.
    std::string AdPlacementBuyPart, AdPlacementIncome;

    RECORD(ConfigMoneyOffer, (), MoneyOfferMultiplier, FadeOutDuration, AdPlacementBuyPart, AdPlacementIncome)
};

} // namespace QuorvexGames::Valdrune
