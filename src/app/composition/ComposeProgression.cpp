#include "app/composition/Composition.h"

#include "boosters/tutorial/BoostersTutorial.h"
#include "data/config/MasterConfig.h"
#include "engine/canvas/Canvas.h"
#include "engine/canvas/RectTransform.h"
#include "hangar/merge/MergeDeskView.h"
#include "hangar/merge/MergeManager.h"
#include "hangar/robot/RobotViewStats.h"
#include "match/announcers/AnnouncersService.h"
#include "match/hud/GameplayWindow.h"
#include "match/hud/NamePlates.h"
#include "match/results/BaseWinScreenWindow.h"
#include "match/selection/SelectGameModeWindow.h"
#include "progression/achievements/AchievementsIntroducer.h"
#include "progression/achievements/AchievementsService.h"
#include "progression/achievements/AchievementsView.h"
#include "progression/achievements/AchievementsViewModel.h"
#include "progression/battle_pass/BattlePassManager.h"
#include "progression/battle_pass/BattlePassTutorial.h"
#include "progression/battle_pass/ConfigBattlePassManager.h"
#include "ui/theme/Theme.h"
#include "ui/windows/CurrencyGroup.h"
#include "ui/windows/UIManager.h"

namespace QuorvexGames::Valdrune {

void Composition::BindBattlePass() {
    BattlePassManager::Instance().Init(*_config->_configBattlePassManager, *_data, *_ui);
}

Composition::AchievementParts Composition::CreateAchievementParts() {
    const ConfigAchievements& config = *_config->_configAchievements;
    _ui->MenuCounter = {config._delayBeforeAddingAnimation, config._delayBetweenBounces, config._addingDurationInMenu};
    auto& view = _ui->GetView<AchievementsView>();
    auto& passTutorial = BattlePassManager::Instance().GetBattlePassTutorial();
    auto& boostersTutorial = BattlePassManager::Instance().GetBoostersTutorial();

    auto& ledger = Create<AchievementsLedger>(config, *_data);
    auto& viewModel = Create<AchievementsViewModel>(view, config, ledger);
    KeepBannersClear(*view.IntroducePanel);
    auto& introducer = Create<AchievementsIntroducer>(
        *view.IntroducePanel, config, ServicesProcessor::Instance().Get<AnnouncersService>(),
        [&passTutorial, &boostersTutorial] {
            return passTutorial.IsDue() || passTutorial.IsActive() || boostersTutorial.IsActive();
        });
    boostersTutorial.Entered.Subscribe(&introducer, &AchievementsIntroducer::ClearAchievementsIntroduce);
    passTutorial.Finished.Subscribe(&introducer, &AchievementsIntroducer::ShowMenuAchievements);
    return {ledger, viewModel, introducer};
}

// Besides every button, greyed or not, and the titles, badges and bubbles, a banner keeps clear of the currencies, the
// robot's figures and the parts on the merge grid, the cards of the modes, and of what the player follows in a battle
// and looks for on a result: the clock and scores, the kill feed with all the rows that it may show, the countdown,
// their own row. It keeps clear of what the window beneath it writes too, waiting for another window where that leaves
// no room, but for a battle's, whose words come and go, and a result's, whose title it may cover. It stands back while
// a tutorial points at something or a popup shows, and comes in only while no window animates and no part is held.
void Composition::KeepBannersClear(AchievementIntroducePanel& banner) const {
    banner.StandBackWhile([ui = Ref<UIManager>(*_ui)] { return ui && ui->IsTutorialShown(); });
    banner.StandBackWhile([ui = Ref<UIManager>(*_ui)] {
        return ui && std::ranges::any_of(ui->Windows(), [](const Ref<WindowBase>& window) {
                   return window->IsVisible() &&
                          window->GetCanvas().SortingOrder() > AchievementIntroducePanel::SortingOrder;
               });
    });
    banner.ComeInOnlyWhile([ui = Ref<UIManager>(*_ui)] { return ui && !ui->AnimatesWindows(); });
    // The buttons that a held part hides come back when it is let go.
    banner.ComeInOnlyWhile([] {
        const MergeManager* merge = MergeManager::TryInstance();
        return !merge || !merge->IsDragging();
    });
    banner.KeepClearOfWritingIn([ui = Ref<UIManager>(*_ui)]() -> GameObject* {
        using enum WindowType;
        WindowBase* window = ui ? ui->FrontWindow() : nullptr;
        const WindowType type = window ? window->Type : None;
        if (type == None || type == Gameplay || type == Victory || type == VictoryTeamDeathMatch || type == GameOver)
            return nullptr;
        return &window->GetObject();
    });
    banner.KeepClearOf(RectTransform::Of(*_ui->_currencyGroup->RootPanel));
    banner.KeepClearOfAreas([] {
        const MergeManager* merge = MergeManager::TryInstance();
        return merge && merge->RobotViewStats ? merge->RobotViewStats->WrittenAreas() : std::vector<Rect>();
    });
    banner.KeepClearOfAreas([ui = Ref<UIManager>(*_ui)] {
        const MergeManager* merge = MergeManager::TryInstance();
        const WindowBase* front = ui ? ui->FrontWindow() : nullptr;
        return merge && merge->Desk && front && front->Type == WindowType::MergeScreen ? merge->Desk->CellAreas()
                                                                                       : std::vector<Rect>();
    });
    auto& modes = dynamic_cast<SelectGameModeWindow&>(*_ui->GetWindow(WindowType::SelectGameMode));
    banner.KeepClearOf([window = Ref<SelectGameModeWindow>(
                            modes)] { return window ? window->Cards() : std::span<const Ref<RectTransform>>(); },
                       Theme::Gap);
    // In a battle it stands below the clock and the scores, and the kill feed makes room below it.
    banner.MakeRoomWith([window = Ref<GameplayWindow>(_ui->GetView<GameplayWindow>())](
                            const std::optional<Rect>& area) { return !window || window->MakeRoomFor(area); });
    banner.KeepClearOf(RectTransform::Of(*Ref(_ui->GetObject().FindChild("Countdown"))), true, Theme::Gap);
    banner.KeepClearOf([plates = _ui->GetView<GameplayWindow>().Plates] {
        return plates ? plates->KeptClear() : std::span<const Ref<RectTransform>>();
    });
    for (const WindowType type : {WindowType::Victory, WindowType::VictoryTeamDeathMatch})
        for (const Ref<RectTransform>& part : dynamic_cast<BaseWinScreenWindow&>(*_ui->GetWindow(type)).KeptInSight())
            banner.KeepClearOf(*part);
}

void Composition::BindAchievements(const AchievementParts& parts) {
    Register<AchievementsService>(*_game, *_ui, *_data, parts.Ledger, parts.ViewModel, parts.Introducer);
    ServicesProcessor::Instance().Get<AnnouncersService>().IsHeldBack = [&introducer = parts.Introducer] {
        return introducer.IsAchievementsIntroducing();
    };
}

} // namespace QuorvexGames::Valdrune
