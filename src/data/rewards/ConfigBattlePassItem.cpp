/*
 * Holds just the asset definition of an otherwise header-only class.
 */
#include "data/rewards/ConfigBattlePassItem.h"

#include "engine/storage/DefineAsset.h"

DEFINE_ASSET(QuorvexGames::Valdrune::ConfigBattlePassItem)
