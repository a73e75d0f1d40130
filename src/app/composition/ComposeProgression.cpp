#include "app/composition/Composition.h"

#include "boosters/tutorial/BoostersTutorial.h"
#include "data/config/MasterConfig.h"
#include "match/announcers/AnnouncersService.h"
#include "progression/achievements/AchievementsIntroducer.h"
#include "progression/achievements/AchievementsService.h"
#include "progression/achievements/AchievementsViewModel.h"
#include "progression/battle_pass/BattlePassManager.h"
#include "progression/battle_pass/BattlePassTutorial.h"
#include "progression/battle_pass/ConfigBattlePassManager.h"
#include "ui/navigation/NavigationService.h"
#include "ui/windows/UIManager.h"

namespace QuorvexGames::Valdrune {

void Composition::BindBattlePass() {
    BattlePassManager::Instance().Init(*_config->_configBattlePassManager, *_data, *_ui);
}

void Composition::BindAchievements() {
    const ConfigAchievements& config = *_config->_configAchievements;
    _ui->MenuCounter = {config._delayBeforeAddingAnimation, config._delayBetweenBounces, config._addingDurationInMenu};
    auto& view = _ui->GetView<AchievementsView>();
    auto& announcers = ServicesProcessor::Instance().Get<AnnouncersService>();
    auto& passTutorial = BattlePassManager::Instance().GetBattlePassTutorial();
    auto& boostersTutorial = BattlePassManager::Instance().GetBoostersTutorial();

    auto& ledger = Create<AchievementsLedger>(config, *_data);
    auto& introducer =
        Create<AchievementsIntroducer>(*view.IntroducePanel, config, announcers, [&passTutorial, &boostersTutorial] {
            return passTutorial.IsDue() || passTutorial.IsActive() || boostersTutorial.IsActive();
        });
    Register<AchievementsService>(*_game, *_ui, *_data, ledger, Create<AchievementsViewModel>(view, config, ledger),
                                  introducer);
    boostersTutorial.Entered.Subscribe(&introducer, &AchievementsIntroducer::ClearAchievementsIntroduce);
    passTutorial.Finished.Subscribe(&introducer, &AchievementsIntroducer::ShowMenuAchievements);
    announcers.IsHeldBack = [&introducer] { return introducer.IsAchievementsIntroducing(); };
}

void Composition::LetBattlePassUnlockTabs() {
    auto& navigation = ServicesProcessor::Instance().Get<NavigationService>();
    BattlePassManager& pass = BattlePassManager::Instance();
    navigation.DescribeUnlock = [config = pass.Config](const std::string& text, RewardType type) {
        const auto target =
            config->GetTargetOfReward([type](const Reward& reward) { return reward._rewardType == type; });
        return target ? std::optional(config->FillInStars(text, *target)) : std::nullopt;
    };
    pass.RewardClaimed.Subscribe(&navigation, &NavigationService::UpdateNavigationTabsStatus);
    navigation.UpdateNavigationTabsStatus(pass.AlreadyClaimed());
}

} // namespace QuorvexGames::Valdrune
