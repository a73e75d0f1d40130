#include "app/composition/Composition.h"

#include "combat/PoolsService.h"
#include "combat/parts/PartsBuilder.h"
#include "combat/player/Player.h"
#include "combat/robot/Robot.h"
#include "combat/robot/RobotFactory.h"
#include "core/pools/ObjectsPool.h"
#include "data/config/ConfigReferences.h"
#include "data/config/ConfigSettings.h"
#include "data/config/MasterConfig.h"
#include "match/GameManager.h"
#include "match/announcers/AnnouncersService.h"
#include "match/announcers/KillsInMatchDataProvider.h"
#include "match/arenas/LevelManager.h"
#include "match/gems/Gem.h"
#include "match/gems/GemsService.h"
#include "match/pickups/Battery.h"
#include "match/pickups/HealthPack.h"
#include "match/regions/RegionsConfig.h"
#include "ui/windows/UIManager.h"

namespace QuorvexGames::Valdrune {

using ObjectsPoolHelper::CreatePool;

void Composition::CreatePools() {
    PoolsService::TemplatesByKey<ParticleSystem> footprints;
    for (const RegionSettings& region : _config->_mapsRotationConfig->_regions)
        footprints[region._level] = region._footprint;
    _game->PoolsService = &Create<PoolsService>(footprints);
    _game->_healthPacksPool = &Own(CreatePool(_config->_configReferences->_healthPackTemplate));
    _game->_batteriesPacksPool = &Own(CreatePool(_config->_configReferences->_batteryTemplate));
}

void Composition::CreateRobotFactory() {
    IPool<Robot>& robots = Own(CreatePool(_config->_configReferences->_robotTemplate));
    _game->PartsBuilder = &Create<PartsBuilder>();
    _game->_robotFactory = &Create<RobotFactory>(*_game->PartsBuilder, robots);
}

void Composition::BindGems() {
    const ConfigSettings& settings = *_config->_configSettings;
    Register<GemsService>(LevelManager::Instance(), GemsViewModel(_ui->GetView<GemsView>()), settings,
                          Own(CreatePool(settings.Gem)), Player::Instance());
}

void Composition::BindAnnouncers() {
    const ConfigKillStreakAnnouncer& config = *_config->ConfigKillStreakAnnouncer;
    _game->_killsInMatchDataProvider = &Create<KillsInMatchDataProvider>(config);
    Register<AnnouncersService>(*_game, AnnouncersViewModel(_ui->GetView<AnnouncersView>()), config,
                                *_game->_killsInMatchDataProvider);
}

} // namespace QuorvexGames::Valdrune
