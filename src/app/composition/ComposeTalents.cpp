/*
 * Connects the talents to the hangar window, the match and the tutorial. The service is registered
 * first, as the hangar's callbacks and the tutorial use it; the match has it adjust the player's
 * stats through OnPlayerStatsDue, and the hangar has it set its currency and tab info on entry.
 * The tutorial has two ways in: the battle pass's event and a change to the talents tab.
 */
#include "app/composition/Composition.h"

#include "data/DataManager.h"
#include "data/config/ConfigManager.h"
#include "data/currencies/Treasury.h"
#include "hangar/garage/HangarManager.h"
#include "hangar/garage/HangarWindow.h"
#include "match/GameManager.h"
#include "progression/battle_pass/BattlePassManager.h"
#include "services/ads/AdManager.h"
#include "services/analytics/AnalyticsManager.h"
#include "talents/TalentsService.h"
#include "talents/TalentsTutorial.h"
#include "talents/TalentsViewModel.h"
#include "ui/navigation/NavigationService.h"
#include "ui/widgets/UITabsController.h"
#include "ui/windows/UIManager.h"
namespace QuorvexGames::Valdrune {

using namespace Talents;

void Composition::BindTalentsModule() {
    HangarWindow& window = *_ui->Get<HangarWindow>();
    UITabsController& tabs = *window.TabsController;
    BattlePassManager& battlePass = BattlePassManager::Instance();
    auto& analytics = Common::Analytics::AnalyticsManager::Instance();

    auto& service = Register<TalentsService>(
        *_data, Common::Ads::AdManager::Instance(), battlePass, analytics, *_game->GameDataContainer,
        Create<TalentsViewModel>(_ui->GetView<TalentsView>()), *_config->_talentConfigsContainer, tabs);
    // The talents are fetched anew for each event, so the stats reflect what is available at that
    // moment.
    _game->OnPlayerStatsDue.Subscribe(
        &service, [&service](TraitsStatsContainer& stats) { service.GetCurrentAvailableTalents().Apply(stats); });

    HangarManager& hangar = HangarManager::Instance();
    hangar.CountResearchableTalents = [&service] { return service.GetAvailableToResearchTalentsAmount(); };
    hangar.Entered.Subscribe(&service, &TalentsService::SetCurrencyInfo);
    hangar.Entered.Subscribe(&service, &TalentsService::SetTalentsTabInfo);

    auto& tutorial = Create<TalentsTutorial>(*_ui, ServicesProcessor::Instance().Get<NavigationService>(), service,
                                             tabs, *_data->Get<TutorialDataContainer>(), analytics);
    battlePass.TalentsTutorialDue.Subscribe(&tutorial, &TalentsTutorial::Enter);
    tabs.TabChanged.Subscribe(&tutorial, [this, &tutorial, &window](int tab) {
        // Opening the tab is not enough: with 0 talent points, or while the hangar window is
        // hidden, the tutorial is not entered.
        if (tab == TalentsTutorial::TalentsTab && window.IsVisible() &&
            _data->GetTreasury().Get(MoneyType::TalentPoints) > 0)
            tutorial.Enter();
    });
}

} // namespace QuorvexGames::Valdrune
