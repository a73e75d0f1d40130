/*
 * Gives the hangar config its `DEFINE_ASSET`.
 */
#include "data/config/ConfigHangarManager.h"

#include "engine/storage/DefineAsset.h"

DEFINE_ASSET(QuorvexGames::Valdrune::ConfigHangarManager)
