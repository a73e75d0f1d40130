#pragma once

#include "data/GameEnums.h"

#include <string>
#include <vector>

namespace QuorvexGames::Valdrune::Shops {

/// The names are also part of the ids in "products_history_data.json".
enum class PriceType : std::uint16_t { Free = 1, InApp = 2, Currency = 4, Ads = 8, Combined = 16 };
ENUM_NAMES(PriceType, Free, InApp, Currency, Ads, Combined)

enum class InAppType { GemsPack = 0, CashPacks = 10, BoostersPack = 20, Deals = 30, NoAds = 40 };
ENUM_NAMES(InAppType, GemsPack, CashPacks, BoostersPack, Deals, NoAds)

struct PriceData {
    PriceType _type = PriceType::InApp;
    std::string _id; ///< The store's product, or the ad's placement.
    MoneyType _currency = MoneyType::Cash;
    std::uint32_t _currencyValue = 0;
    std::uint32_t _attemptsToReceive = 0; ///< The ads that make up one purchase.
    InAppType _inAppType = InAppType::GemsPack;
    std::vector<PriceType> _combinedTypes; ///< Alternatives: the first that is not cooling down serves.

    RECORD(PriceData, (), _type, _id, _currency, _currencyValue, _attemptsToReceive, _inAppType, _combinedTypes)
};

} // namespace QuorvexGames::Valdrune::Shops
