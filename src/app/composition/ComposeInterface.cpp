#include "app/composition/Composition.h"

#include "boosters/tutorial/BoostersTutorial.h"
#include "combat/PoolsService.h"
#include "core/bus/EventManager.h"
#include "core/services/ApplicationSettingsService.h"
#include "core/services/MultitouchService.h"
#include "core/services/UiRaycastService.h"
#include "data/DataManager.h"
#include "data/config/ConfigManager.h"
#include "engine/canvas/controls/Button.h"
#include "engine/scene/Scene.h"
#include "hangar/garage/HangarManager.h"
#include "match/GameManager.h"
#include "progression/battle_pass/BattlePassManager.h"
#include "progression/battle_pass/BattlePassTutorial.h"
#include "progression/battle_pass/ConfigBattlePassManager.h"
#include "services/analytics/AnalyticsManager.h"
#include "services/feedback/FeelManager.h"
#include "talents/TalentsTutorial.h"
#include "ui/navigation/NavigationService.h"
#include "ui/navigation/NavigationViewModel.h"
#include "ui/rate_us/RateUsService.h"
#include "ui/rate_us/RateUsView.h"
#include "ui/rate_us/RateUsViewModel.h"
#include "ui/settings/SettingsService.h"
#include "ui/settings/SettingsView.h"
#include "ui/settings/SettingsViewModel.h"
#include "ui/windows/UIManager.h"

namespace QuorvexGames::Valdrune {

void Composition::BindSettings() {
    auto& viewModel = Create<SettingsViewModel>(*_data, _ui->GetView<SettingsView>(), *_config->_configSettings);
    Register<SettingsService>(Common::Git::BuildInfoProvider(), *_data, EventManager::Instance(), *_ui,
                              FeelManager::Instance(), viewModel, *_config->_configNavigationTabs);
    Register<ApplicationSettingsService>(*_config->_configApplicationSettings);

    std::vector<Ref<Button>> buttons;
    for (Button* button : Scene::Instance().FindAll<Button>(Inactive::Include))
        if (std::ranges::count(_ui->_ignoredMultitouchButtons, button, &Ref<Button>::Get) == 0)
            buttons.emplace_back(button);
    Register<MultitouchService>(std::move(buttons));
    Register<UiRaycastService>(Canvases::Instance());
}

void Composition::BindRateUs() {
    auto& service = Register<RateUsService>(
        *_data, *_ui, Common::Analytics::AnalyticsManager::Instance(),
        Create<RateUsViewModel>(_ui->GetView<RateUsView>()), [this] { return IsTutorialActive(); },
        *_config->ConfigRateUs, *_config->_configNavigationTabs);
    _game->OnMatchStart.Subscribe(&service, &RateUsService::OnMatchStart);
    _game->OnMatchEnd.Subscribe(&service, &RateUsService::OnMatchEnd);
}

void Composition::BindNavigation() {
    const ConfigNavigationTabs& config = *_config->_configNavigationTabs;
    auto& navigation =
        Create<NavigationService>(*_ui, *_data, Create<NavigationViewModel>(_ui->GetView<NavigationView>(), config),
                                  config, *_game->PoolsService->RewardAttractionViewByTypePool);
    BattlePassManager& pass = BattlePassManager::Instance();
    navigation.DescribeUnlock = [track = pass.Config](const std::string& text, bool (*opener)(const Reward&)) {
        const auto target = track->GetTargetOfReward(opener);
        return target ? std::optional(track->FillInStars(text, *target)) : std::nullopt;
    };
    ConnectShopsToTabs(navigation);
    HangarManager::Instance().NotificationChanged.Subscribe(&navigation, [&navigation](int amount) {
        navigation.SetupNotificationStatus(WindowType::Hangar, amount > 0, amount);
    });
    pass.RewardClaimed.Subscribe(&navigation, &NavigationService::UpdateNavigationTabsStatus);

    ServicesProcessor::Instance().RegisterService(navigation);
    navigation.UpdateNavigationTabsStatus(pass.AlreadyClaimed());
}

bool Composition::IsTutorialActive() const {
    if (BattlePassManager::Instance().GetBattlePassTutorial().IsActive()) {
        Log::Info("battlePassTutorial is active");
        return true;
    }
    if (BattlePassManager::Instance().GetBoostersTutorial().IsActive()) {
        Log::Info("boostersTutorial is active");
        return true;
    }
    if (TalentsTutorialStepExtensions::IsActive(_data->Get<TutorialDataContainer>()->TalentStep())) {
        Log::Info("TalentStep is active");
        return true;
    }
    if (_data->FirstMatchAfterTutorial != 1) {
        Log::Info("FirstMatchAfterTutorial = {}", _data->FirstMatchAfterTutorial.Get());
        return true;
    }
    return false;
}

} // namespace QuorvexGames::Valdrune
