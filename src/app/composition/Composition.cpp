/*
 * Boots the game and then builds its features: Start awaits the boot command, and SetupServices
 * fetches the managers and runs the binding steps in a fixed order. Later steps use what earlier
 * ones leave behind, as fields or registered services, so moving a step can break a lookup; the
 * leaderboard and the talents, for instance, need the navigation service.
 */
#include "app/composition/Composition.h"

#include "app/boot/InitializeDependenciesCommand.h"
#include "app/debug/DebugManager.h"
#include "data/DataManager.h"
#include "data/GameDataContainer.h"
#include "data/config/ConfigManager.h"
#include "data/config/ConfigSettings.h"
#include "engine/base/Log.h"
#include "match/GameManager.h"
#include "progression/achievements/AchievementsService.h"
#include "ui/windows/UIManager.h"

namespace QuorvexGames::Valdrune {

Composition::~Composition() {
    // Pops one by one from the back, since a vector's own destructor promises no order and later
    // objects are built from earlier ones.
    while (!_owned.empty())
        _owned.pop_back();
}

Task<> Composition::Start() {
    auto& boot = Loading::InitializeDependenciesCommand::Instance();
    co_await boot.ExecuteAsync({});
    if (!boot.Dependencies)
        Fail("The game cannot be composed: its start-up failed");
    SetupServices(*boot.Dependencies);
}

void Composition::SetupServices(const IDependancyContainer& container) {
    // A second call returns here, before anything is built or subscribed twice.
    if (std::exchange(_isInitialized, true))
        return;
    Log::Info("GameManager.SetupServices");
    _data = container.Get<DataManager>();
    _config = &ConfigManager::Master();
    _game = &GameManager::Instance();
    _ui = &UIManager::Instance();
    _game->GameDataContainer = _data->Get<GameDataContainer>();

    // The order of registration is also that of updates and of focus changes.
    CreatePaymentService();
    TrackUnlockedModes();
    CreatePools();
    CreateRobotFactory();
    TrackAbandonedMatches();
    _ui->Init();
    BindGems();
    BindBattlePass();
    BindSettings();
    BindOffers();
    BindAnnouncers();
    BindRateUs();
    // Kept until BindAchievements, which registers the service made from these parts.
    const AchievementParts achievementParts = CreateAchievementParts();
    BindHangar();
    BindShopModule();
    BindBoosters();
    BindAchievements(achievementParts);
    BindNavigation();
    BindMergeScreen();
    BindLeaderboard();
    BindAnalytics();
    BindTalentsModule();
    if (ConfigSettings::Instance()._isDebugMenuEnabled)
        GetObject().AddComponent<DebugManager>().Init(*_ui, ServicesProcessor::Instance().Get<AchievementsService>());
    _ui->ReturnedHome.Subscribe(this, &Composition::InitializeServicesAfterBasicTutorial);
}

} // namespace QuorvexGames::Valdrune
