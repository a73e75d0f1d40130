/*
 * Defines the particle and camera configurations as assets.
 */
#include "data/config/SceneManagerConfigs.h"

#include "engine/storage/DefineAsset.h"

DEFINE_ASSET(QuorvexGames::Valdrune::ConfigParticlesManager)
DEFINE_ASSET(QuorvexGames::Valdrune::ConfigCameraManager)
