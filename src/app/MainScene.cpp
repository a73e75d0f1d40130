#include "app/Scenes.h"

#include "app/composition/Composition.h"
#include "boosters/BoosterManager.h"
#include "combat/player/CameraManager.h"
#include "combat/player/InputManager.h"
#include "combat/player/Player.h"
#include "combat/scenery/CoverManager.h"
#include "combat/weapons/ParticlesManager.h"
#include "core/bus/EventManager.h"
#include "data/config/ConfigManager.h"
#include "hangar/garage/HangarManager.h"
#include "hangar/merge/MergeManager.h"
#include "hangar/skins/SkinManager.h"
#include "match/GameManager.h"
#include "match/arenas/LevelManager.h"
#include "progression/battle_pass/BattlePassManager.h"
#include "services/analytics/AnalyticsManager.h"
#include "services/analytics/ServiceStarters.h"
#include "services/audio/AudioManager.h"
#include "services/feedback/FeelManager.h"
#include "ui/tweens/TweenManager.h"

namespace QuorvexGames::Valdrune {

namespace {

/// Managers are created, and so subscribe to the bus and get their first frame, in the order they are added.
template <class Manager, class... Args>
Manager& AddManager(Args&&... args) {
    return GameObject::Create(TypeName(typeid(Manager))).AddComponent<Manager>(std::forward<Args>(args)...);
}

void AddAppServices() {
    AddManager<Common::Analytics::AnalyticsManager>();
    AddManager<Common::Analytics::AttributionStarter>();
    AddManager<Common::Analytics::SocialNetworkActivator>();
    AddManager<AudioManager>(*ConfigManager::Master()._configAudio);
    FeelManager::Build(GameObject::Create("FeelManager"));
}

void AddCombatManagers() {
    Instantiate("CameraManager", CameraManager::Build);
    AddManager<InputManager>();
    AddManager<Player>();
    AddManager<CoverManager>();
    AddManager<ParticlesManager>();
}

} // namespace

void BuildMainScene() {
    AddManager<EventManager>();
    AddAppServices();
    AddManager<LevelManager>();
    GameManager& game = AddManager<GameManager>();
    AddCombatManagers();
    AddManager<BoosterManager>();
    AddManager<TweenManager>();
    BuildInterface();
    MergeManager::Build(GameObject::Create("MergeManager"));
    AddManager<BattlePassManager>();
    AddManager<SkinManager>();
    HangarManager::Build(GameObject::Create("HangarManager"));
    game.GetObject().AddComponent<Composition>();
}

} // namespace QuorvexGames::Valdrune
