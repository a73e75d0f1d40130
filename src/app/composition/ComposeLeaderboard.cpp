/*
 * Wires the global leaderboard into the menu: it builds the rating, its tracker, the ranking info,
 * the board and the tab's badge, then links them by events. A board that brings cups home raises
 * CupsBroughtHome, which plays particles at the leaderboard tab; when one lands, the badge
 * animates the change of position. The navigation service has to be registered before this step,
 * since the badge is built with it and the tab comes from it.
 */
#include "app/composition/Composition.h"

#include "data/config/ConfigManager.h"
#include "engine/canvas/controls/Button.h"
#include "progression/MenuStarParticle.h"
#include "progression/battle_pass/BattlePassManager.h"
#include "progression/leaderboard/LeaderboardReward.h"
#include "progression/leaderboard/LeaderboardView.h"
#include "progression/leaderboard/LeaderboardViewModel.h"
#include "progression/leaderboard/PositionDeltaIndicatorService.h"
#include "progression/leaderboard/RankingInfoViewModel.h"
#include "progression/leaderboard/RatingManager.h"
#include "progression/leaderboard/RatingTracker.h"
#include "services/ads/AdManager.h"
#include "services/analytics/AnalyticsManager.h"
#include "ui/navigation/NavigationService.h"
#include "ui/navigation/NavigationView.h"
#include "ui/windows/UIManager.h"

namespace QuorvexGames::Valdrune {

using namespace GlobalLeaderboard;

void Composition::BindLeaderboard() {
    _ui->Get<LeaderboardReward>()->Init(BattlePassManager::Instance().Claimer(), Common::Ads::AdManager::Instance());
    const LeaderboardConfig& config = *_config->_leaderboardConfig;
    auto& navigation = ServicesProcessor::Instance().Get<NavigationService>();

    // The rating comes first because the tracker and the board are built from it; being created
    // earlier, it is also destroyed after them.
    auto& rating = Create<RatingManager>(config, *_config->_configRobotNicknames, *_data, *_ui);
    Create<RatingTracker>(Common::Analytics::AnalyticsManager::Instance(), rating, *_data);
    auto& badge = Create<PositionDeltaIndicatorService>(*_game, *_data, config, navigation);
    Create<RankingInfoViewModel>(*_data, *_ui, config);
    auto& board = Create<Views::LeaderboardViewModel>(_ui->GetView<Views::LeaderboardView>(), config, rating, *_ui);

    Transform& tab = navigation.GetTabDataByWindowType(WindowType::LeaderBoard).TabButton->GetTransform();
    auto& cups = MenuStarParticle::Add("cup", tab);
    board.CupsBroughtHome.Subscribe(&cups, &MenuStarParticle::PlayStarParticles);
    cups.ParticleLanded.Subscribe(&badge, &PositionDeltaIndicatorService::PlayPositionChangeAnimation);
}

} // namespace QuorvexGames::Valdrune
