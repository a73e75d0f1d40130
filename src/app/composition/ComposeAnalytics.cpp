#include "app/composition/Composition.h"

#include "data/DataManager.h"
#include "data/UnlockedGameModes.h"
#include "match/GameManager.h"
#include "match/arenas/GameModeExtensions.h"
#include "match/modes/GameModeController.h"
#include "services/ads/AdManager.h"
#include "services/analytics/AdAnalytics.h"
#include "services/analytics/AnalyticsEventsExtensions.h"
#include "services/analytics/AnalyticsManager.h"
#include "services/analytics/AppRestartAnalyticsHelper.h"
#include "shop/prices/PurchaseAttributionTracker.h"

namespace QuorvexGames::Valdrune {

using Common::Analytics::AnalyticsManager;

void Composition::TrackUnlockedModes() {
    _data->Get<UnlockedGameModes>()->OnGameModeUnlock.Subscribe(this, [](GameMode mode) {
        AnalyticsEventsExtensions::SendMapUnlockedEvent(AnalyticsManager::Instance(),
                                                        GameModeExtensions::GetMapPrefix(mode));
    });
}

void Composition::TrackAbandonedMatches() {
    GetObject().AddComponent<AppRestartAnalyticsHelper>(
        [this] { return _game->IsGameplay; }, [this] { _game->CurrentController()->SaveDataForGameOpenAfterQuit(); });
}

void Composition::BindAnalytics() {
    auto& ads = Create<Common::Analytics::AdAnalytics>(Common::Ads::AdManager::Instance(), AnalyticsManager::Instance(),
                                                       *_game->GameDataContainer);
    Create<Shops::PurchaseAttributionTracker>(*_payment, ads.Attribution);
}

} // namespace QuorvexGames::Valdrune
