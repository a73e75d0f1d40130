/*
 * Draws the random numbers for deck offers and rejects a config without currencies.
 */
#include "hangar/offers/ConfigOffersOnMergeDeck.h"

#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "engine/storage/DefineAsset.h"

DEFINE_ASSET(QuorvexGames::Valdrune::ConfigOffersOnMergeDeck)

namespace QuorvexGames::Valdrune {

int ConfigOffersOnMergeDeck::GetRandomClicksRange() const {
    // Range leaves out its upper end, so bounds of 3 and 5 give 3, 4 or 5.
    const int clicks = Random::Range(_minBuyPartsClicks, _maxBuyPartsClicks + 1);
    Log::Info("{}", clicks);
    return clicks;
}

int ConfigOffersOnMergeDeck::GetRandomGemsAmount() const {
    return Random::Range(_minGemsOfferAmount, _maxGemsOfferAmount + 1);
}

void ConfigOffersOnMergeDeck::Validate() const {
    // GetOfferItemBySpawnsAmount divides by the length of this list.
    if (_offersOrder.empty())
        Fail("_offersOrder needs a currency");
}

} // namespace QuorvexGames::Valdrune
