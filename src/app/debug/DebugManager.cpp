/*
 * Fills the debug menu with cheats and switches, and lets keys change the speed of time. Init
 * builds the view and then runs the steps that open its sections and give them buttons or fields.
 * Many handlers look up the manager they need when pressed and act on it directly; what has to be
 * remembered between presses is the list of windows that were hidden. Typed numbers pass through
 * WithNumber, so a text that does not parse as a whole changes nothing.
 */
#include "app/debug/DebugManager.h"

#include "app/debug/DebugMenuView.h"
#include "boosters/BoosterManager.h"
#include "boosters/config/ConfigBooster.h"
#include "boosters/config/ConfigBoosterManager.h"
#include "combat/parts/ConfigMergeSettings.h"
#include "core/bus/EventManager.h"
#include "core/text/LocalizationExtensions.h"
#include "core/util/ExtensionMethods.h"
#include "data/DataManager.h"
#include "data/config/ConfigSettings.h"
#include "data/currencies/Treasury.h"
#include "engine/base/Time.h"
#include "engine/canvas/Canvas.h"
#include "engine/canvas/Label.h"
#include "engine/canvas/controls/Joystick.h"
#include "engine/canvas/controls/TextField.h"
#include "engine/desktop/Application.h"
#include "engine/input/EventSystem.h"
#include "engine/input/Input.h"
#include "engine/text/Localization.h"
#include "hangar/merge/MergeManager.h"
#include "hangar/skins/ConfigSkin.h"
#include "hangar/skins/SkinManager.h"
#include "match/GameManager.h"
#include "match/arenas/LevelManager.h"
#include "platform/OutsideServices.h"
#include "platform/ads/AdMediation.h"
#include "progression/achievements/AchievementsCheatsView.h"
#include "progression/achievements/AchievementsService.h"
#include "progression/battle_pass/BattlePassManager.h"
#include "progression/leaderboard/RatingManager.h"
#include "services/ads/AdManager.h"
#include "services/ads/AdsParameters.h"
#include "services/identity/ApplicationIdentityWrapper.h"
#include "ui/theme/Theme.h"
#include "ui/theme/ThemedButton.h"
#include "ui/windows/UIManager.h"
#include "ui/windows/Window.h"

#include <charconv>
namespace QuorvexGames::Valdrune {

namespace {

/// The handler of a field, which ignores a text that is no such number.
template <class Number>
auto WithNumber(std::function<void(Number)> apply) {
    return [apply = std::move(apply)](const std::string& text) {
        Number number{};
        const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
        // The second test rejects trailing text, since from_chars stops at the first character
        // that does not fit: for an int, "90.5" yields 90 with the end at the point, and nothing
        // is applied. Empty and out-of-range texts fail by the error code.
        if (error == std::errc() && end == text.data() + text.size())
            apply(number);
    };
}

} // namespace

void TimeController::OnUpdate() {
    // Letters typed into a focused field would otherwise change the speed of time as well.
    if (EventSystem::Instance().Focused)
        return;
    // A held key acts once per update, and the scale stops at 0 on the way down. The checks run in
    // order, so D wins over A and S and leaves 1.
    if (Input::IsKeyHeld(Key::A))
        Time::SetScale(std::max(Time::Scale() - difference, 0.0f));
    if (Input::IsKeyHeld(Key::S))
        Time::SetScale(Time::Scale() + difference);
    if (Input::IsKeyHeld(Key::D))
        Time::SetScale(1);
}

void DebugManager::Init(UIManager& uiManager, AchievementsService& achievements) {
    _uiManager = uiManager;
    _view = DebugMenuView::Build(uiManager.AddChild("Debug"));
    _view->Opener->Completed.Subscribe(this, [this] { ToggleDebugWindow(true); });
    _view->debugWindowButton->Clicked.Subscribe(this, [this] { ToggleDebugWindow(true); });
    _view->VersionText->SetText("Debug menu, version " + Application::Version());

    GetObject().AddComponent<TimeController>();
    // The time controller answers to A, S and D, so the joystick gives up the letter keys.
    uiManager.joystick->UsesLetterKeys = false;

    AddGameCommands();
    AddGifts();
    AddAdSwitches();
    AddTuning();
    _view->AddSection("Achievements");
    AchievementsCheatsView::Build(_view->AddRow()).AddClicked.Subscribe(&achievements, &AchievementsService::Cheat);
    AddLanguages();
    AddMaps();
    AddBoostersAndSkins();
    SetupDebugRobotPartsButtons();
}

void DebugManager::ToggleDebugWindow(bool visible) {
    _view->container->SetActive(visible);
}

void DebugManager::AddGameCommands() {
    _view->AddSection("Game");
    _view->AddButton("Console", [this] { _view->Console->GetObject().SetActive(true); });
    // An empty list means that nothing is hidden, so the press hides; otherwise it brings back
    // what was hidden.
    _view->AddButton("Show or hide UI", [this] { ToggleUIVisibility(!_hiddenWindows.empty()); });
    _view->AddButton("Skip tutorial", [] { EventManager::Instance().Event(Message::SkipTutorial); });
    _view->AddButton("Delete saves", [this] { Run(DeleteSaves()); }).SetColor(Theme::Danger);

    auto& identity = ApplicationIdentityWrapper::Instance();
    TextField& userId = _view->AddField("Log user id", [](const std::string& id) { Log::Info("User id: {}", id); });
    // This covers an id that is already known, and the subscription below one that arrives later.
    userId.SetText(identity.UserID);
    identity.UserIdAcquired.Subscribe(&userId, [&userId](const std::string& id) { userId.SetText(id); });
}

void DebugManager::AddGifts() {
    DataManager& data = DataManager::Instance();
    const ConfigSettings& settings = ConfigSettings::Instance();
    _view->AddSection("Give");
    _view->AddButton("Money", [&] { data.GetTreasury().Add(MoneyType::Cash, settings._debugMoneyAmount); });
    _view->AddButton("Gems", [&] { data.GetTreasury().Add(MoneyType::Gems, 100); });
    _view->AddButton("All boosters", [] {
        for (const auto& booster : BoosterManager::Instance().Config()._boosters)
            BoosterManager::Instance().UnlockBooster(booster->_boosterType, 10);
    });
    // The experience amount is read while the menu is built and copied into its button, whereas
    // the money button reads its setting at the press.
    for (const int amount : {1, settings._debugExpAmount})
        _view->AddButton(fmt::format("{} experience", amount),
                         [&data, amount] { data.Experience = data.Experience + amount; });
}

void DebugManager::AddAdSwitches() {
    using Common::Ads::AdsParameters;
    AdsParameters& ads = Common::Ads::AdManager::Instance().Parameters;
    // Adds one button that flips a kind of ad. The member pointers let the same code serve both
    // kinds; they and the name are copied into the handlers, which outlive this call. With
    // interstitials on, the caption is "Remove Interstitial Ad", and a press passes false to the
    // setter.
    const auto addSwitch = [&](std::string kind, Event<bool>& switched, bool (AdsParameters::*isOn)() const,
                               void (AdsParameters::*set)(bool)) {
        const auto flip = [&ads, kind, isOn, set] {
            (ads.*set)(!(ads.*isOn)());
            Log::Info("{} ad has been {}", kind, (ads.*isOn)() ? "restored" : "deleted");
        };
        Label& caption = *_view->AddButton(kind, flip).Caption;
        const auto relabel = [&caption, kind](bool isEnabled) {
            caption.SetText(fmt::format("{} {} Ad", isEnabled ? "Remove" : "Restore", kind));
        };
        // The press itself does not touch the caption, which follows the event and so changes when
        // a new state is reported.
        switched.Subscribe(&caption, relabel);
        relabel((ads.*isOn)());
    };
    _view->AddSection("Ads", 2);
    addSwitch("Interstitial", ads.InterstitialsEnabled, &AdsParameters::EnableInterstitials,
              &AdsParameters::SetEnableInterstitials);
    addSwitch("Rewarded", ads.RewardedEnabled, &AdsParameters::EnableRewarded, &AdsParameters::SetEnableRewarded);
    _view->AddButton("Mediation debugger", [] { Platform::Outside().Ads.ShowDebugger(); });
}

void DebugManager::AddTuning() {
    _view->AddSection("Numbers");
    // This one is a float, so "90.5" is taken here, while the int fields below ignore it.
    _view
        ->AddField("Match seconds",
                   WithNumber<float>([](float seconds) { GameManager::Instance().DebugMatchTime = seconds; }))
        .SetText(fmt::to_string(ConfigSettings::Instance()._matchDuration));
    _view->AddField("Exp per kill", WithNumber<int>([](int exp) { BattlePassManager::Instance().SetExpPerKill(exp); }));
    _view->AddField("Add cups",
                    WithNumber<int>([](int cups) { GlobalLeaderboard::RatingManager::Instance().AddCups(cups); }));
    _view->AddField("Buy part level", WithNumber<int>([](int level) { DataManager::Instance().BuyPartLevel = level; }));
}

void DebugManager::AddLanguages() {
    _view->AddSection("Languages", 4);
    for (const std::string& language : Localization::Languages())
        _view->AddButton(language, [language] { Localization::SetLanguage(language); });
}

void DebugManager::AddMaps() {
    _view->AddSection("Maps", 4);
    for (int level = 1; level <= MapsCount; ++level)
        _view->AddButton(fmt::format("Map {}", level), [level] { LevelManager::Instance().SwitchMapByLevel(level); })
            .GetObject()
            .Name = "Map_button";
}

void DebugManager::AddBoostersAndSkins() {
    _view->AddSection("Boosters");
    for (const auto& booster : BoosterManager::Instance().Config()._boosters)
        _view->AddButton(booster->BonusName(),
                         [booster] { BoosterManager::Instance().UnlockBooster(booster->_boosterType, 1); });
    _view->AddSection("Skins");
    for (const auto& skin : ConfigSkinManager::Instance()._skinConfigs)
        _view->AddButton(Localize(skin->_skinDescription), [skin] { SkinManager::Instance().UnlockSkin(skin.Get()); });
}

void DebugManager::SetupDebugRobotPartsButtons() {
    using enum RobotPartType;
    _view->AddSection("Parts");
    // Five levels for each bottom but one: 8 bottoms give 8 * 5 - 5 = 35 levels, and so 105
    // buttons with the three part types. One bottom gives 0 and none gives -5, so no button is
    // added; the size is cast to int first, as an unsigned one would wrap round below zero.
    const int lastLevel = int(ConfigMergeSettings::Instance()._bottoms.size()) * 5 - 5;
    for (int level = 1; level <= lastLevel; ++level)
        for (const auto& part : {std::pair(Bottom, "Bottom"), std::pair(Top, "Top"), std::pair(Guns, "Gun")})
            _view->AddButton(fmt::format("{}\nLevel {}", part.second, level), [type = part.first, level] {
                MergeManager& merge = MergeManager::Instance();
                // A null cell makes the press do nothing, so no part is spawned without a place
                // for it.
                if (MergeGridCell* cell = merge.GetFreeCell())
                    merge.SpawnPartAtCell(*cell, type, level);
            });
}

// A window is open exactly while its canvas is on, so only those that were hidden here come back.
void DebugManager::ToggleUIVisibility(bool visible) {
    // The list is emptied before anything is hidden again, so hiding twice in a row neither loses
    // a window nor lists it twice.
    for (const Ref<WindowBase>& window : std::exchange(_hiddenWindows, {}))
        window->GetCanvas().SetEnabled(true);
    for (const Ref<WindowBase>& window : _uiManager->Windows())
        if (!visible && window->GetCanvas().IsEnabled())
            _hiddenWindows.emplace_back(window)->GetCanvas().SetEnabled(false);
    // Once the windows are hidden this button appears, and its click opens the menu; it goes again
    // when they return.
    _view->debugWindowButton->GetObject().SetActive(!visible);
}

// In real time, since the menu may have been opened over the pause.
Task<> DebugManager::DeleteSaves() {
    // A wait in scaled time would not end at a scale of 0, which the A key can reach. The restart
    // comes last, after the data is deleted.
    co_await DelayRealTime(0.1f);
    DataManager::Instance().DeleteData();
    co_await DelayRealTime(0.1f);
    ExtensionMethods::RestartAndroid();
}

} // namespace QuorvexGames::Valdrune
