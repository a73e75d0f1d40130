/*
 * Gives both application configs their `DEFINE_ASSET` in one source file.
 */
#include "data/config/ApplicationConfigs.h"

#include "engine/storage/DefineAsset.h"

DEFINE_ASSET(QuorvexGames::Valdrune::ConfigApplicationSettings)
DEFINE_ASSET(QuorvexGames::Valdrune::QualityLevelConfig)
