/*
 * Defines the money offer's config as an asset of the engine.
 */
#include "hangar/offers/ConfigMoneyOffer.h"

#include "engine/storage/DefineAsset.h"

DEFINE_ASSET(QuorvexGames::Valdrune::ConfigMoneyOffer)
