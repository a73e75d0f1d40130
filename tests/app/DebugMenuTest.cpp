/*
 * Drives the debug menu through the screen as a player would and checks the effect in the managers
 * behind it. The tests launch with the menu switched on in the configuration, open it by repeated
 * taps, and scroll to a command before tapping it. Some commands restart the game or hide its
 * interface, so those tests look at the state that follows instead of a value set directly.
 */
#include "boosters/inventory/BoostersCache.h"
#include "core/services/ServicesProcessor.h"
#include "data/DataManager.h"
#include "data/config/ConfigManager.h"
#include "data/config/ConfigSettings.h"
#include "data/currencies/Treasury.h"
#include "engine/base/Time.h"
#include "engine/canvas/controls/ScrollView.h"
#include "engine/input/Input.h"
#include "hangar/merge/MergeManager.h"
#include "hangar/skins/SkinManager.h"
#include "match/GameManager.h"
#include "match/arenas/LevelManager.h"
#include "match/regions/MapService.h"
#include "progression/achievements/AchievementsLedger.h"
#include "progression/achievements/AchievementsService.h"
#include "progression/leaderboard/RatingManager.h"
#include "services/ads/AdManager.h"
#include "services/ads/AdsParameters.h"
#include "support/game/GameTest.h"
#include "ui/windows/UIManager.h"
#include "ui/windows/Window.h"
namespace QuorvexGames::Testing {

namespace {

class DebugMenuTest : public GameTest {
protected:
    void LaunchEnabled() {
        // Has to be set before Launch, which starts the game with it.
        Configure = [] { ConfigManager::Master()._configSettings.Edit()._isDebugMenuEnabled = true; };
        Launch();
        Game.Wait(0.5f);
    }

    void Open() {
        // The menu opens on the fifth tap: before each of the five, the console must still be
        // absent.
        for (int press = 0; press < 5; ++press) {
            EXPECT_FALSE(Game.IsOnScreen("Console"));
            Game.Tap("DebugButton");
        }
        Game.Step(2);
    }

    /// Scrolls down to it first.
    void Press(const std::string& name) {
        // An item below the visible part has a small or negative y, and one that is not found
        // counts as y 0, so both keep the list moving. Each pull drags up by 150 and then waits
        // for the list to settle. After 20 pulls the tap is tried regardless.
        for (int pulls = 0; pulls < 20 && Game.Locate(name).value_or(Vec2()).y < 60; ++pulls) {
            Game.Drag(Vec2(270, 300), Vec2(270, 450), 60);
            Game.Wait(1);
        }
        Game.Tap(name);
    }

    void Enter(const std::string& field, std::string_view text) {
        Press(field + "/Input");
        Game.Type(text);
        Game.Tap(field + "/Apply");
    }

    void Hold(Key key, int frames) {
        // The key counts as held for the given frames; the extra step after the release lets the
        // game see it before the next check.
        Input::Queue(KeyInput{key, true});
        Game.Step(frames);
        Input::Queue(KeyInput{key, false});
        Game.Step();
    }
};

} // namespace

TEST_F(DebugMenuTest, NeitherTheMenuNorItsKeysExistUnlessSwitchedOn) {
    Launch();
    EXPECT_FALSE(Game.IsOnScreen("DebugButton"));
    // With the menu off, the key that slows time must do nothing.
    Hold(Key::A, 10);
    EXPECT_EQ(Time::Scale(), 1);

    LaunchEnabled();
    Hold(Key::S, 10);
    // Ten frames of S add 0.1, about 0.01 a frame.
    EXPECT_NEAR(Time::Scale(), 1.1f, 0.001f);
    // Far more frames than the way down from 1.1 needs, so this also shows that the scale stops at
    // exactly 0.
    Hold(Key::A, 200);
    EXPECT_EQ(Time::Scale(), 0);
    // A single frame is enough, as D resets the scale instead of stepping it.
    Hold(Key::D, 1);
    EXPECT_EQ(Time::Scale(), 1);
}

TEST_F(DebugMenuTest, ItsCommandsChangeTheGame) {
    LaunchEnabled();
    DataManager& data = DataManager::Instance();
    const BigInteger cash = data.GetTreasury().Get(MoneyType::Cash);
    Open();

    // The long path picks the Gems button inside the menu's own grid.
    for (const char* gift : {"Money", "DebugMenu/List/Viewport/Content/Grid/Gems", "All boosters", "1 experience"})
        Press(gift);
    EXPECT_EQ(data.GetTreasury().Get(MoneyType::Cash), cash + 1000000);
    EXPECT_EQ(data.GetTreasury().Get(MoneyType::Gems), 100);
    EXPECT_EQ(data.Get<BoostersCache>()->GetAmount(BoosterType::Shield), 10u);
    EXPECT_EQ(data.Experience.Get(), 1);

    const auto& ads = Common::Ads::AdManager::Instance().Parameters;
    Press("\"Remove Interstitial Ad\"");
    Press("\"Remove Rewarded Ad\"");
    Press("\"Restore Rewarded Ad\"");
    // Interstitials were removed and left so; rewarded ads were removed and restored, so the two
    // answers differ.
    EXPECT_FALSE(ads.EnableInterstitials());
    EXPECT_TRUE(ads.EnableRewarded());

    // The number is added to the configured match duration, and it may lack its leading zero.
    Enter("Match seconds", ".5");
    EXPECT_EQ(GameManager::Instance().DebugMatchTime, ConfigSettings::Instance()._matchDuration + 0.5f);
    int cups = 0;
    GlobalLeaderboard::RatingManager::Instance().CupsAdded.Subscribe(&Owner, [&](int added) { cups += added; });
    Enter("Add cups", "50");
    EXPECT_EQ(cups, 50);
    Enter("Buy part level", "3");
    // Text that is no number leaves the earlier 3 in place.
    Enter("Buy part level", "x");
    EXPECT_EQ(data.BuyPartLevel.Get(), 3);

    Press("AddEnemies");
    EXPECT_EQ(ServicesProcessor::Instance().Get<AchievementsService>().Ledger.Counter(AchievementsTypes::Enemies), 1);
    Press("\"Map 3\"");
    EXPECT_EQ(LevelManager::Instance().MapService->GetCurrentMapLevel(), 3);
    Press("DebugMenu/List/Viewport/Content/Grid/Shield");
    // The ten from "All boosters" and this single one make 11.
    EXPECT_EQ(data.Get<BoostersCache>()->GetAmount(BoosterType::Shield), 11u);
    const size_t skins = SkinManager::Instance().UnlockedSkins().size();
    Press("\"Leopard\"");
    EXPECT_EQ(SkinManager::Instance().UnlockedSkins().size(), skins + 1);

    // The new part takes the first free cell, so the next free one must be another.
    const MergeGridCell* cell = MergeManager::Instance().GetFreeCell();
    Press("Top\nLevel 2");
    EXPECT_NE(MergeManager::Instance().GetFreeCell(), cell);
}

TEST_F(DebugMenuTest, ItSkipsTheTutorialAndHidesTheInterface) {
    PlaysTutorial = true;
    LaunchEnabled();
    Open();
    Play("tap \"Skip tutorial\"\nwait 1\ntap DebugMenu/Close\nuntil BuyPart");
    EXPECT_EQ(DataManager::Instance().BaseTutorialState.Get(), 1);

    Open();
    Play("tap \"Show or hide UI\"\ntap DebugMenu/Close");
    EXPECT_FALSE(Game.IsOnScreen("BuyPart"));
    // With the interface hidden, the menu comes back through its own reopening button instead of
    // the five taps.
    Play("tap ReopenDebugMenu\ntap \"Show or hide UI\"\ntap DebugMenu/Close\nwait 0.1");
    EXPECT_TRUE(Game.IsOnScreen("BuyPart"));
    EXPECT_FALSE(UIManager::Instance().GetWindow(WindowType::Shop)->IsVisible()) << "a closed window stays closed";
}

TEST_F(DebugMenuTest, DeletingTheSavesWipesThePreferencesAndStartsAgain) {
    LaunchEnabled();
    DataManager::Instance().BuyPartLevel = 4;
    Open();
    // The wipe takes the consent along, so the restarted game asks for it again before it goes on.
    Play("tap \"Delete saves\"\nwait 1\nconsent\nwait 1");
    EXPECT_EQ(DataManager::Instance().BuyPartLevel.Get(), 1);
}

} // namespace QuorvexGames::Testing
