#include "app/Scenes.h"

#include "boosters/BoosterContent.h"
#include "combat/player/CustomJoystick.h"
#include "data/config/ConfigManager.h"
#include "engine/canvas/Canvas.h"
#include "engine/canvas/LayoutGroup.h"
#include "hangar/boost/IncreaseRevenueView.h"
#include "hangar/garage/HangarWindow.h"
#include "hangar/merge/MergeScreenView.h"
#include "hangar/offers/OfferViews.h"
#include "hangar/tutorial/TutorialManager.h"
#include "match/MatchContent.h"
#include "match/regions/MapIntroduceView.h"
#include "match/selection/GameModeIntroduceWindow.h"
#include "match/selection/SelectGameModeWindow.h"
#include "progression/ProgressionContent.h"
#include "progression/leaderboard/LeaderboardIntroduceWindow.h"
#include "progression/leaderboard/LeaderboardReward.h"
#include "progression/leaderboard/LeaderboardView.h"
#include "progression/leaderboard/RankingInfoWindow.h"
#include "shop/online/OnlineRewardsView.h"
#include "shop/views/ShopView.h"
#include "talents/TalentsView.h"
#include "ui/navigation/NavigationView.h"
#include "ui/rate_us/RateUsView.h"
#include "ui/settings/SettingsView.h"
#include "ui/windows/UIManager.h"

namespace QuorvexGames::Valdrune {

// Of windows with one sorting order, the later is on top.
void BuildInterface() {
    UIManager& ui = UIManager::Build(GameObject::Create("UI"));

    // Battles.
    GameObject& joystick = ui.AddChild("Joystick");
    ui.joystick = CustomJoystick::Build(joystick);
    ui._joystickCanvasGroup = joystick.AddComponent<CanvasGroup>();
    BuildMatchWindows(ui);

    // Arenas.
    SelectGameModeWindow::Build(ui.AddChild("SelectGameMode"));
    GameModeIntroduceWindow::Build(ui.AddChild("GameModeIntroduce"));
    MapIntroduceView::Build(ui.AddChild("MapIntroduce"));

    // The merge screen.
    const MergeScreenView& mergeScreen = MergeScreenView::Build(ui);
    TutorialManager::BuildWindow(ui);

    // The hangar and its offers.
    const HangarWindow& hangar = HangarWindow::Build(ui.AddChild("HangarWindow"));
    IncreaseRevenueButtonView::Build(mergeScreen.LeftOffers->GetObject());
    IncreaseRevenueView::Build(ui.AddChild("IncreaseRevenue"));
    OfflineIncomeView::Build(ui.AddChild("OfflineIncome"));
    MoneyOfferView::Build(ui.AddChild("MoneyOffer"));
    OffersOnMergeDeckView::Build(ui.AddChild("DeckOffer"));

    // Boosters and talents.
    Talents::TalentsView::Build(hangar.TalentsPlace->GetObject(), *hangar.TalentsTab,
                                *ConfigManager::Master()._talentConfigsContainer);

    // The battle pass and achievements.
    BuildProgressionWindows(ui);

    // The leaderboard.
    GlobalLeaderboard::Views::LeaderboardView::Build(ui.AddChild("Leaderboard"));
    GlobalLeaderboard::LeaderboardReward::Build(ui.AddChild("LeaderboardReward"));
    GlobalLeaderboard::RankingInfoWindow::Build(ui.AddChild("RankingInfoPopup"));
    LeaderboardIntroduceWindow::Build(ui.AddChild("LeaderboardIntroduce"));

    // Shops.
    Shops::ShopView::Build(ui.AddChild("Shop"), *ConfigManager::Master()._productsConfig);
    Shops::BoostersShopView::Build(ui.AddChild("BoostersShop"), *ConfigManager::Master()._boostersProductsConfig);
    OnlineRewardsView::Build(ui.AddChild("OnlineRewards"), *ConfigManager::Master()._configOnlineRewards,
                             mergeScreen.RightOffers->GetObject());

    // Boosters, which live in the screens above.
    BuildBoosterViews(ui);

    // What every menu shares.
    NavigationView::Build(ui.AddChild("Navigation"));
    SettingsView::Build(ui.AddChild("Settings"));
    RateUsView::Build(ui.AddChild("RateUs"));
}

} // namespace QuorvexGames::Valdrune
