/*
 * Holds the tuning of the offers on the merge grid and turns it into answers for the code that
 * places and prices them. Purchase counts and gem amounts are drawn between two bounds, cash is a
 * multiple of a given price, and the item template follows from a currency. Validate guards the
 * order list, on which the choice by spawn count relies.
 */
#pragma once

#include "data/GameEnums.h"
#include "engine/base/BigInteger.h"
#include "engine/scene/Template.h"
#include "engine/storage/Resources.h"

namespace QuorvexGames::Valdrune {

class OfferOnMergeDeckItem;

class ConfigOffersOnMergeDeck final : public ConfigAsset {
public:
    int _minBuyPartsClicks = 0, _maxBuyPartsClicks = 0; ///< Purchases between two offers; both ends count.
    int _moneyOfferMultiplier = 0;                      ///< Of the price of a part.
    int _minGemsOfferAmount = 0, _maxGemsOfferAmount = 0;
    std::vector<MoneyType> _offersOrder; ///< Repeats.
    float FadeDuration = 0;              ///< Seconds.
    Template<OfferOnMergeDeckItem> _coinsOfferItem, _gemsOfferItem;
    std::string AdPlacement; ///< The currency is appended.

    int GetRandomClicksRange() const;
    int GetRandomGemsAmount() const;
    BigInteger GetOfferMoneyAmountWithMultiplier(const BigInteger& amount) const {
        return amount * _moneyOfferMultiplier;
    }
    // Any currency but cash gets the gems item.
    const Template<OfferOnMergeDeckItem>& GetOfferItemByMoneyType(MoneyType type) const {
        return type == MoneyType::Cash ? _coinsOfferItem : _gemsOfferItem;
    }
    // With cash and gems in the order, spawns 0, 1 and 2 give cash, gems and cash.
    const Template<OfferOnMergeDeckItem>& GetOfferItemBySpawnsAmount(int spawns) const {
        return GetOfferItemByMoneyType(_offersOrder[spawns % _offersOrder.size()]);
    }

    void Validate() const;
    RECORD(ConfigOffersOnMergeDeck, (), _minBuyPartsClicks, _maxBuyPartsClicks, _moneyOfferMultiplier,
           _minGemsOfferAmount, _maxGemsOfferAmount, _offersOrder, FadeDuration, _coinsOfferItem, _gemsOfferItem,
           AdPlacement)
};

} // namespace QuorvexGames::Valdrune
