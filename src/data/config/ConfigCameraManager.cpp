/*
 * Gives the camera config its `DEFINE_ASSET`.
 */
#include "data/config/ConfigCameraManager.h"

#include "engine/storage/DefineAsset.h"

DEFINE_ASSET(QuorvexGames::Valdrune::ConfigCameraManager)
