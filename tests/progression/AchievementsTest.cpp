/*
 * Checks the achievements of the running game: the ledger's counters and claims, and above all the
 * banner that announces a tier. The ledger tests write saved files or raise game events, and then
 * read counters, rewards and logged events. The banner tests queue a tier with the introducer,
 * wait until the banner shows, and compare its area with what it must not cover, at several window
 * sizes. One rule runs through them: a banner that is cut off or finds no room stays queued, and
 * later plays again from its start.
 */
#include "boosters/BoosterManager.h"
#include "boosters/inventory/SlotsSave.h"
#include "core/bus/EventManager.h"
#include "core/services/ServicesProcessor.h"
#include "data/DataManager.h"
#include "data/currencies/Treasury.h"
#include "engine/base/Time.h"
#include "engine/canvas/Canvas.h"
#include "engine/canvas/Canvases.h"
#include "engine/canvas/Label.h"
#include "engine/canvas/RectTransform.h"
#include "engine/input/Input.h"
#include "engine/scene/Scene.h"
#include "hangar/income/EarnMarker.h"
#include "hangar/merge/MergeDeskView.h"
#include "hangar/merge/MergeGridCell.h"
#include "hangar/merge/MergeGridState.h"
#include "hangar/merge/MergeManager.h"
#include "hangar/robot/RobotViewStats.h"
#include "hangar/skins/SkinManager.h"
#include "match/announcers/AnnouncersService.h"
#include "match/hud/GameplayWindow.h"
#include "match/hud/KillInfo.h"
#include "match/hud/NamePlates.h"
#include "match/results/BaseWinScreenWindow.h"
#include "match/results/MatchEndRobotInfo.h"
#include "match/selection/SelectGameModeWindow.h"
#include "progression/achievements/AchievementsIntroducer.h"
#include "progression/achievements/AchievementsService.h"
#include "progression/achievements/AchievementsView.h"
#include "progression/battle_pass/BattlePassButton.h"
#include "progression/battle_pass/BattlePassManager.h"
#include "services/ads/AdManager.h"
#include "services/ads/AdsParameters.h"
#include "support/game/MatchTest.h"
#include "talents/TalentConfigs.h"
#include "talents/TalentsView.h"
#include "ui/theme/Kit.h"
#include "ui/theme/Theme.h"
#include "ui/tutorial/TutorialDataContainer.h"
#include "ui/windows/UIManager.h"

namespace QuorvexGames::Testing {

using enum AchievementsTypes;

namespace {

class AchievementsTest : public MatchTest {
protected:
    // At 60 frames a second 2.5 s are 150 frames. The ten fewer allow for those at either end in
    // which the banner is still or already out of sight.
    static constexpr int Whole = 140; ///< Frames of a show, which takes 2.5 s with its slides.

    static AchievementsService& Service() { return ServicesProcessor::Instance().Get<AchievementsService>(); }
    static AchievementsLedger& Ledger() { return Service().Ledger; }
    // The index counts from 0, so Tier(Merge, 3) is the tier of robot level 4.
    static AchievementTier Tier(AchievementsTypes type, int index) { return {Ledger().Find(type), index}; }
    static BigInteger Gems() { return DataManager::Instance().GetTreasury().Get(MoneyType::Gems); }

    // The counters are the whole content of their file, while the claims are only the inner
    // object, which is wrapped here. By default nothing has been claimed. The game quits first, so
    // that it cannot save over the new files.
    void Relaunch(const std::string& counters, const std::string& claims = "{}") {
        Game.Quit();
        WriteFile("achievements_data.json", counters);
        WriteFile("achievements_progress_data.json", R"({"GeneralProgressData":)" + claims + "}");
        Launch();
    }

    void Open() { Play("tap OpenAchievements\nwait 0.3"); }
    // Looks at the button on the screen, so the list has to be open, and a row scrolled out of
    // sight would count as not claimable.
    bool CanClaim(const std::string& row) const { return Game.IsOnScreen(row + "/Content/End/Claimable/Claim"); }
    void Claim(const std::string& row) { Game.Tap(row + "/Content/End/Claimable/Claim"); }
    std::string Progress(const std::string& row) const { return TextOf(row + "/Content/Column/Bar/Progress"); }

    // The banner's object stays in the scene between shows. Whether it plays is therefore told by
    // its visible area, which is empty while it does not show, and not by whether the object
    // exists.
    static std::optional<Rect> Banner() {
        return Canvases::Instance().VisibleArea(
            *Ref(Ref(Scene::Instance().Find("AchievementBanner"))->FindChild("Banner")));
    }
    static Rect Screen() { return RectTransform::Of(*Ref(Scene::Instance().Find("AchievementBanner"))).WorldRect(); }
    // The false marks a tier for the menu. Tests in a battle pass true and call
    // ShowGameplayAchievements instead. The banner does not have to show by the time this returns,
    // so callers wait for it.
    static void Announce(AchievementTier tier) {
        Service().Introducer.CacheAchievement(tier, false);
        Service().Introducer.ShowMenuAchievements();
    }
    /// Seconds for which the banner shows from now on, frame by frame, with `each` called on every frame.
    float ShowSeconds(const std::function<void(int frame)>& each = {}) {
        const double start = Time::RealNow();
        // Banner() is checked right before each call, so the callback may dereference it. The cap
        // of 600 frames, ten seconds, ends the loop even if the banner never goes.
        for (int frame = 0; Banner() && frame < 600; ++frame) {
            if (each)
                each(frame);
            Game.Wait(1.0f / 60);
        }
        return float(Time::RealNow() - start);
    }
    /// Nothing when it does not show.
    static std::optional<Rect> Shown(const char* name) {
        GameObject* object = Scene::Instance().Find(name);
        // A missing object and a hidden one give the same answer, so a caller for whom the object
        // must exist has to check that itself.
        return object ? Canvases::Instance().VisibleArea(*object) : std::nullopt;
    }
    /// The row of the result's table that holds the player's name.
    static Rect PlayersRow() {
        // The player's row is known only by the nickname in one of its labels. Inactive rows and
        // those out of sight are passed over, since the scene may hold rows that are not on the
        // screen.
        for (MatchEndRobotInfo* row : Scene::Instance().FindAll<MatchEndRobotInfo>())
            if (row->GetObject().IsActiveInHierarchy())
                for (const Label* label : row->GetObject().GetComponentsInChildren<Label>())
                    if (label->PlainText() == Me()._nickname)
                        if (const auto shown = Canvases::Instance().VisibleArea(row->GetObject()))
                            return *shown;
        // This records the failure without stopping the test, so the caller goes on with a default
        // area.
        ADD_FAILURE() << "the player's row is not on the screen";
        return {};
    }
    /// The player's place among the rows on the screen, from the top.
    static int Place() {
        // Counts the rows whose top edge lies more than a pixel above the player's. With tops at
        // 700, 650 and 600 and the player at 650, one row is higher and the place is 2. The pixel
        // keeps rounding from counting a row level with the player's.
        const float top = PlayersRow().Max.y;
        int place = 1;
        for (MatchEndRobotInfo* row : Scene::Instance().FindAll<MatchEndRobotInfo>())
            if (const auto shown = Canvases::Instance().VisibleArea(row->GetObject()); shown && shown->Max.y > top + 1)
                ++place;
        return place;
    }
    /// Screen pixels to a canvas unit of the banner's.
    static float Scale() {
        // A canvas 1080 units wide on a screen 540 pixels wide, for example, gives 0.5. Sizes
        // given in canvas units have to be multiplied by this before they are compared with areas
        // on the screen.
        return Screen().Width() /
               RectTransform::Of(*Ref(Scene::Instance().Find("AchievementBanner"))).LocalRect().Width();
    }
    // A negative amount shrinks the area: (10, 10) to (50, 30) by -5 becomes (15, 15) to (45, 25).
    static Rect Grown(const Rect& area, float by) { return {area.Min - by, area.Max + by}; }
    /// Whether the banner hides some of the words of that window, more than a word's box may reach into its rims.
    static bool HidesWritingOf(WindowType type) {
        // The banner has to be showing, as it is dereferenced unchecked. It is shrunk by its gap
        // and one more pixel, so words that merely touch its rim do not count as hidden.
        const Rect banner = Grown(*Banner(), -AchievementIntroducePanel::Gap * Scale() - 1);
        GameObject& window = UIManager::Instance().GetWindow(type)->GetObject();
        for (const ScreenItem& item : Canvases::Instance().Describe()) {
            // Climbs the parents until the window or the root. The link ends as null for anything
            // outside that window, which leaves out the banner's own labels and those of other
            // windows.
            const GameObject* link = item.Object;
            while (link && link != &window)
                link = link->Parent();
            Label* label = link && !item.IsControl ? item.Object->GetComponent<Label>() : nullptr;
            if (!label || item.Text.empty())
                continue;
            // The words where they are drawn, rather than all the room that their label leaves them.
            const RectTransform& rect = label->GetRect();
            const Rect own = rect.LocalRect(), drawn = rect.WorldRect(), text = label->TextRect();
            // Carries a point from the label's own units to the screen by its share of the label's
            // size. If the label spans 0 to 200 and is drawn from 100 to 200, the point 50 is a
            // quarter of the way and lands at 125.
            const auto place = [&](Vec2 point) { return drawn.Min + (point - own.Min) / own.Size() * drawn.Size(); };
            // Cut to the part of the item that can be seen. Words wholly outside it come out with
            // a negative width or height, which is why both are tested before the overlap.
            const Rect words{glm::max(place(text.Min), item.Area.Min), glm::min(place(text.Max), item.Area.Max)};
            // The comma makes one statement record the failure with its details and still return
            // true. The first hidden words end the search.
            if (words.Width() > 0 && words.Height() > 0 && banner.Overlaps(words))
                return ADD_FAILURE() << "it hides " << item.Object->Path() << " '" << item.Text << "' at "
                                     << words.Min.x << "," << words.Min.y << " " << words.Max.x << "," << words.Max.y
                                     << ", the banner at " << Banner()->Min.x << "," << Banner()->Min.y << " "
                                     << Banner()->Max.x << "," << Banner()->Max.y,
                       true;
        }
        return false;
    }
    /// The frames in which the banner shows from now on, run by run, while `script` plays and for `seconds` after, with
    /// `each` called on every frame where it shows.
    std::vector<int> Runs(const std::string& script, float seconds, const std::function<void(bool isFirst)>& each) {
        // Each entry is the length of one unbroken show in frames: 3 frames with the banner, 2
        // without and 140 with it again give {3, 140}. A banner that already shows at the call
        // opens the first run, but only its frames from then on are counted.
        std::vector<int> runs;
        bool was = false;
        // The hook also sees the frames that pass inside the script's own taps and waits, which a
        // loop around Play would miss.
        Game.AfterFrame = [&] {
            if (Banner()) {
                if (!was)
                    runs.push_back(0);
                ++runs.back();
                each(!was);
                was = true;
            } else {
                was = false;
            }
        };
        Play(script);
        Game.Wait(seconds);
        // The hook refers to locals of this call, so it must be gone before the function returns.
        Game.AfterFrame = {};
        return runs;
    }
    /// Against every control that could be pressed where the banner shows, and the currencies where they show.
    static void ExpectClear(const std::string& where, bool hasCurrencies) {
        const auto banner = Banner();
        // A fatal failure leaves only this helper, and the calling test goes on.
        ASSERT_TRUE(banner) << where;
        const Rect screen = Screen();
        // Areas of a quarter of the screen or more are left out, as a backdrop that fills the
        // window would leave the banner no place at all. At 540x960 that limit is 129600 square
        // pixels.
        for (const ScreenItem& item : Canvases::Instance().Describe())
            if (item.IsPressable && item.Area.Size().x * item.Area.Size().y < screen.Size().x * screen.Size().y / 4)
                EXPECT_FALSE(banner->Overlaps(item.Area)) << item.Object->Path() << " " << where;
        for (const char* name : {"Cash", "Gems", "OpenSettings"}) {
            const auto shown = Shown(name);
            // Checked both ways, so that a test on the wrong screen fails instead of passing with
            // nothing to compare.
            EXPECT_EQ(shown.has_value(), hasCurrencies) << name << " " << where;
            if (shown)
                EXPECT_FALSE(banner->Overlaps(*shown)) << name << " " << where;
        }
    }
};

} // namespace

TEST_F(AchievementsTest, EachModeCountsTowardsItsOwn) {
    // What one won match with one kill adds in each mode. The resource brawl has no counters of
    // its own and must add nothing but the kill.
    const std::pair<GameMode, std::map<AchievementsTypes, int>> cases[] = {
        {GameMode::DeathMatch, {{PlayDm, 1}, {WinDm, 1}, {League, 1}, {KillsInDm, 1}, {GetNoDamageInDm, 1}}},
        {GameMode::TeamDeathMatch, {{PlayTdm, 1}, {WinTdm, 1}, {KillsInTdm, 1}, {DealMostDamageInTdm, 1}}},
        {GameMode::ResourceBrawl, {}}};
    // Set once and never raised below: every match has a kill with a single hit, yet this counter
    // stays at 1.
    std::map<AchievementsTypes, int> expected{{OneShotEnemyInMatch, 1}};
    for (const auto& [mode, counted] : cases) {
        EnterQuietMatch(mode);
        Kill(Foe(0), Me());
        Match().MatchEnd();
        EventManager::Instance().Event(Message::Home);
        // The next mode starts from what this launch loads, so the growing sums also show that the
        // counters are saved.
        Launch();
        for (const auto& [type, amount] : counted)
            expected[type] += amount;
        ++expected[Enemies];
        // Goes through all counters that the ledger holds. For a type not listed above, operator[]
        // puts in a 0, so a counter raised by the wrong mode fails here.
        for (const auto& [type, counter] : Ledger().Data.Data)
            EXPECT_EQ(counter, expected[type]) << int(type) << " after mode " << int(mode);
    }
}

TEST_F(AchievementsTest, BannersAndAnnouncersTakeTurnsAndMenuBannersWaitForTheMenu) {
    EnterQuietMatch(GameMode::DeathMatch);
    Kill(Foe(0), Me()); // With a single hit, which is shown in matches.
    Game.Wait(0.9f);    // Once the kill feed has made room.
    EXPECT_EQ(TextOf("Banner/Column/Title"), "One and done");

    auto& announcers = ServicesProcessor::Instance().Get<AnnouncersService>();
    // This kill makes a double kill while the first banner still plays. The announcer has to wait
    // for the banner to end, and no banner may come while it is active.
    Kill(Foe(1), Me());
    Game.Wait(0.5f);
    EXPECT_FALSE(announcers.IsKillStreakActive());
    Game.Until([&] { return announcers.IsKillStreakActive(); }, 3, "the double kill");
    Game.Wait(0.6f);
    EXPECT_FALSE(Game.IsOnScreen("AchievementBanner/Banner"));

    EventManager::Instance().Event(Message::Home);
    Game.Wait(0.6f);
    // The double kill's tier belongs to the menu. It was earned in the match, but shows only after
    // going home.
    EXPECT_EQ(TextOf("Banner/Column/Description"), "Score a double kill");
    // Both tiers are logged and counted as notifications.
    EXPECT_EQ(Events("achievements").size(), 2u);
    EXPECT_EQ(DataManager::Instance().AchievementNotifications, 2);
}

TEST_F(AchievementsTest, ABannerOverAResultCoversNeitherThePlayersRowNorTheScoresNorTheCurrenciesNorAWayOut) {
    const std::pair<GameMode, WindowType> results[] = {{GameMode::DeathMatch, WindowType::Victory},
                                                       {GameMode::TeamDeathMatch, WindowType::VictoryTeamDeathMatch}};
    for (const char* size : {"540x960", "540x1260", "1280x720", "1920x1080"}) {
        Play(fmt::format("resize {}", size));
        for (const auto& [mode, type] : results)
            for (const bool isSecond : {false, true}) {
                const std::string where =
                    fmt::format("at {} in mode {}, {}", size, int(mode), isSecond ? "second" : "first");
                EnterQuietMatch(mode);
                // The leader gets two kills and the player one more. If the player leads, that
                // makes three and first place. Otherwise it is two against one, which puts the
                // player second. In the team mode the leader is then a mate, so that the player's
                // team still wins.
                Robot& leader = isSecond ? (mode == GameMode::DeathMatch ? Foe(0) : Mate(0)) : Me();
                Kill(Foe(1), leader);
                Kill(Foe(2), leader);
                Kill(Foe(3), Me());
                Match().MatchEnd();
                AwaitResult();
                Service().Introducer.CacheAchievement(Tier(Enemies, 0), false);
                Service().Introducer.ShowMenuAchievements();
                Game.Wait(0.6f);
                const auto banner = Banner();
                ASSERT_TRUE(banner) << where;
                EXPECT_TRUE(Screen().Contains(banner->Min) && Screen().Contains(banner->Max)) << where;

                // Gathers everything that the banner must stay off, with names for the messages.
                // Currencies are added only where they show, while the player's row and the ways
                // out are required.
                std::vector<std::pair<std::string, Rect>> kept{{"the player's row", PlayersRow()}};
                for (const char* name : {"Cash", "Gems", "OpenSettings"})
                    if (const auto shown = Shown(name))
                        kept.emplace_back(name, *shown);
                const auto& window = dynamic_cast<const BaseWinScreenWindow&>(*UIManager::Instance().GetWindow(type));
                std::vector<std::string> ways{"ClaimWithAd", "NoThanks"};
                if (mode == GameMode::TeamDeathMatch)
                    ways.emplace_back("Scores");
                std::size_t found = 0;
                // The window itself says which parts have to stay in sight, and the loop picks the
                // ways out by name. The count is compared afterwards, because a button missing
                // from that list would otherwise go unchecked.
                for (const Ref<RectTransform>& part : window.KeptInSight())
                    if (std::ranges::find(ways, part->GetObject().Name) != ways.end()) {
                        const auto shown = Canvases::Instance().VisibleArea(part->GetObject());
                        ASSERT_TRUE(shown) << part->GetObject().Name << " " << where;
                        kept.emplace_back(part->GetObject().Name, *shown);
                        ++found;
                    }
                EXPECT_EQ(found, ways.size()) << where;
                // Makes sure that the kills above really put the player's row where this round
                // wants it.
                const int place = Place();
                EXPECT_EQ(place, isSecond ? 2 : 1) << where;
                for (const auto& [name, area] : kept)
                    EXPECT_FALSE(banner->Overlaps(area)) << "it covers " << name << " " << where;
                Game.Tap("NoThanks");
                Game.Until("MergeTab", 10);
                Game.Wait(3.5f); // The banner of the menu.
            }
    }
}

TEST_F(AchievementsTest, ABannerOnTheMergeScreenOrInABattleCoversNothingThatCanBePressedNorTheClockAndScores) {
    for (const char* size : {"540x960", "540x1260", "1280x720", "1920x1080"}) {
        Play(fmt::format("resize {}", size));
        Service().Introducer.CacheAchievement(Tier(Enemies, 0), false);
        Service().Introducer.ShowMenuAchievements();
        Game.Wait(0.6f);
        ExpectClear(fmt::format("on the merge screen at {}", size), true);
        // The lower bound on their number keeps the loop below from passing with no figures at
        // all.
        const std::vector<Rect> figures = MergeManager::Instance().RobotViewStats->WrittenAreas();
        EXPECT_GE(figures.size(), 10u) << "the robot's figures show at " << size;
        for (const Rect& figure : figures)
            EXPECT_FALSE(Banner()->Overlaps(figure)) << "it hides a figure of the robot at " << size;

        EnterQuietMatch(GameMode::TeamDeathMatch);
        // Tier 1 this time, marked with true as one to show during a match.
        Service().Introducer.CacheAchievement(Tier(Enemies, 1), true);
        Service().Introducer.ShowGameplayAchievements();
        Game.Wait(0.9f); // The kill feed makes room first.
        ExpectClear(fmt::format("in a battle at {}", size), false);
        int widgets = 0; // The clock, the scores and the rest that the plates keep clear of.
        // The condition also counts: ++widgets runs only for a widget that shows, and as its
        // result is never 0 it does not change the outcome.
        for (const Ref<RectTransform>& widget : GameplayWindow::Current().Plates->KeptClear())
            if (const auto shown = Canvases::Instance().VisibleArea(widget->GetObject()); shown && ++widgets)
                EXPECT_FALSE(Banner()->Overlaps(*shown)) << widget->GetObject().Path() << " at " << size;
        EXPECT_GE(widgets, 3) << size;
        EventManager::Instance().Event(Message::Home);
        Game.Until("MergeTab", 10);
        Game.Wait(3.5f);
    }
}

TEST_F(AchievementsTest, ABannerKeepsClearOfATutorialAndOfWhatItsMaskHoldsAndPlaysInFullAfterIt) {
    // Every control, also one that the tutorial's mask makes unpressable for now, and what the tutorial points with.
    const auto expectClear = [](const std::string& where) {
        // A banner that is absent is fine here, since it may wait while the tutorial runs. Only
        // one that shows is judged.
        const auto banner = Banner();
        if (!banner)
            return;
        const Rect screen = Screen();
        for (const ScreenItem& item : Canvases::Instance().Describe())
            if (item.IsControl && item.Area.Size().x * item.Area.Size().y < screen.Size().x * screen.Size().y / 4)
                EXPECT_FALSE(banner->Overlaps(item.Area)) << item.Object->Path() << " " << where;
        for (const char* name : {"HighlightMask", "Hand"})
            if (const auto shown = Shown(name))
                EXPECT_FALSE(banner->Overlaps(*shown)) << name << " " << where;
    };
    // Counts the sizes at which the banner had to wait for room, so that the end of the test can
    // tell that this branch was taken at least once.
    int waited = 0;
    for (const char* size : {"540x960", "540x1260", "1280x720", "1920x1080"}) {
        Game.Quit();
        // Written again for every size, because each round plays the tutorial to its end and it
        // has to start afresh in the next.
        WriteFile("navigation_data.json", R"({"_activeTabs":[200]})");
        WriteFile("tutorial_data.json", R"({"_talentStep":0,"_buyPartTutorialStep":10})");
        WriteFile("talents_data.json", R"({"_isUnlock":true,"_entries":[]})");
        Launch();
        Play(fmt::format("resize {}\nwait 0.5", size));
        DataManager::Instance().GetTreasury().Add(MoneyType::TalentPoints, 3);
        // The tutorial is asked for before the banner is queued, so the banner meets one that is
        // already due.
        BattlePassManager::Instance().TalentsTutorialDue.Raise();
        Service().Introducer.CacheAchievement(Tier(Skin, 0), false);
        Service().Introducer.ShowMenuAchievements();
        // Each step of the tutorial, as long as a banner plays, and then the press that ends it.
        for (const char* press : {"HangarTab/Open", "hp_1", "Research"}) {
            // Thirty steps of 0.1 s, longer than the 2.5 s of a show, so a banner that played in
            // spite of the tutorial would be met at any of its moments.
            for (float seconds = 0; seconds < 3; seconds += 0.1f) {
                Game.Wait(0.1f);
                expectClear(fmt::format("before the press of {} at {}", press, size));
            }
            Play(fmt::format("tap {}", press));
        }
        Game.Until(
            [] {
                return DataManager::Instance().Get<TutorialDataContainer>()->TalentStep() ==
                       TalentsTutorialStep::Finished;
            },
            15, "the research");
        Game.Until([] { return Banner().has_value(); }, 1, "the banner");
        // Nor does it hide what the tab writes: the talent's name and words, and the prices under the tiles, which
        // lie outside what can be pressed, but for those that the panel covers.
        const auto& talents = *Ref(Scene::Instance().FindFirst<Talents::TalentsView>());
        const Talents::TalentInfoView& info = talents._talentInfoView;
        // The same mapping as in HidesWritingOf, though not cut to what is visible. It gives
        // nothing for a label that is out of sight.
        const auto words = [](Label& label) -> std::optional<Rect> {
            if (!Canvases::Instance().VisibleArea(label.GetObject()))
                return std::nullopt;
            const Rect own = label.GetRect().LocalRect(), drawn = label.GetRect().WorldRect(), text = label.TextRect();
            const auto place = [&](Vec2 point) { return drawn.Min + (point - own.Min) / own.Size() * drawn.Size(); };
            return Rect{place(text.Min), place(text.Max)};
        };
        // After the tutorial, with the talent that it researched, and then with one that the player cannot research
        // yet, whose panel writes more.
        for (const char* selected : {"", "reload_1"}) {
            const std::string where =
                fmt::format("after the tutorial at {} with {}", size, *selected ? selected : "hp_1");
            if (*selected) {
                Play(fmt::format("wait 3\ntap {}\nwait 0.5", selected));
                Service().Introducer.CacheAchievement(Tier(Enemies, 0), false);
                Service().Introducer.ShowMenuAchievements();
                // The panel may leave room or not, so the test gives the banner two seconds to
                // come and then follows whichever case it finds.
                for (float seconds = 0; !Banner() && seconds < 2; seconds += 1.0f / 60)
                    Game.Wait(1.0f / 60);
                if (!Banner()) {
                    // Where the panel writes more than leaves it room, it waits, and shows whole on the merge screen.
                    ++waited;
                    EXPECT_TRUE(Service().Introducer.IsAchievementsIntroducing()) << "it waits " << where;
                    const std::vector<int> runs = Runs("home", 4, [](bool) {});
                    EXPECT_TRUE(runs.size() == 1 && runs.front() >= Whole) << "it shows whole after " << where;
                    continue;
                }
            }
            float seconds = 0;
            int prices = 0;
            // Time is counted in steps of 0.1 s from when the banner was noticed, hence a bound of
            // 2.2 s below and not 2.4.
            for (; Banner() && seconds < 5; seconds += 0.1f) {
                ExpectClear(where, true);
                for (const auto& [what, label] :
                     {std::pair("name", info._nameLabel), {"words", info._descriptionLabel}}) {
                    const auto shown = words(*label);
                    ASSERT_TRUE(shown) << "the talent's " << what << " " << where;
                    EXPECT_FALSE(Banner()->Overlaps(*shown)) << "it hides the talent's " << what << " " << where;
                }
                const auto panel = Canvases::Instance().VisibleArea(*info._rootPanel);
                ASSERT_TRUE(panel) << "the talent's panel " << where;
                // Starts again on each pass, so the number checked after the loop is that of the
                // last pass and not a sum.
                prices = 0;
                // A price counts only if it shows and its centre is not under the talent's panel.
                // The increment in the condition runs for those alone.
                for (const Talents::TalentItemView& item : talents._talentItems)
                    if (const auto shown = Canvases::Instance().VisibleArea(*item._pricePanel);
                        shown && !panel->Contains(shown->Center()) && ++prices)
                        EXPECT_FALSE(Banner()->Overlaps(*shown))
                            << "it hides the price of " << item._talentConfig->_id << " " << where;
                Game.Wait(0.1f);
            }
            EXPECT_GT(seconds, 2.2f) << "it plays for as long as ever " << where;
            EXPECT_GE(prices, 3) << "the prices show " << where;
        }
    }
    EXPECT_GT(waited, 0) << "the panel of a talent that cannot be researched yet leaves no room somewhere";
}

// Under the pass's bar on the merge screen the banner is compact, and elsewhere it may be narrow: a description too
// long for one line shows whole all the same, with its title, and nothing in the banner is cut short.
TEST_F(AchievementsTest, ABannerShowsALongDescriptionWholeCompactOrNot) {
    // The bar may be inactive at this point, so the search has to include inactive objects. It is
    // switched on for each size below.
    auto& bar = *Ref(Scene::Instance().FindFirst<BattlePassButton>(Inactive::Include));
    auto& banner = *Ref(Ref(Scene::Instance().Find("AchievementBanner"))->FindChild("Banner"));
    for (const auto& [size, isCompact] : {std::pair{"540x960", true}, {"1280x720", true}, {"540x1260", false}}) {
        Play(fmt::format("resize {}\nwait 0.3", size));
        bar.GetObject().SetActive(true);
        Announce(Tier(League, 2));
        Game.Until([] { return Banner().has_value(); }, 1, "the banner");
        Game.Wait(0.5f);
        // Compact means lower than the banner's full height. The first two sizes expect that,
        // while the tall one has room for the whole.
        EXPECT_EQ(RectTransform::Of(banner).Size().y < AchievementIntroducePanel::Height, isCompact) << size;
        std::string shown;
        for (Label* label : banner.GetComponentsInChildren<Label>())
            if (label->GetObject().IsActiveInHierarchy() && !label->Text().empty()) {
                EXPECT_FALSE(label->Overflows()) << label->GetObject().Name << " at " << size;
                // A label might wrap without reporting an overflow, so its text's height is also
                // held against the height of its box, with one unit for rounding.
                EXPECT_LE(label->TextSize().y, label->GetRect().Size().y + 1)
                    << label->GetObject().Name << " at " << size;
                // Joined into one string, so the search does not depend on which label holds the
                // title and which the description.
                shown += label->PlainText() + " ";
            }
        EXPECT_NE(shown.find("World tour"), std::string::npos) << shown << " at " << size;
        EXPECT_NE(shown.find("Travel on by playing 12 deathmatches"), std::string::npos) << shown << " at " << size;
        // Only plays the banner out, so that the next size starts without one.
        ShowSeconds();
        Game.Wait(0.5f);
    }
}

TEST_F(AchievementsTest, ABannerWithNoRoomWaitsUntilThereIsSomeAndThenPlaysInFull) {
    // A column of buttons down the middle of the screen leaves no room.
    GameObject& blocker = UIManager::Instance().AddChild("Blocker");
    blocker.AddComponent<Canvas>().SetSortingOrder(700); // Over the screens, and under the banner.
    // The centres lie 240 apart, as far as each button is high, so the column has no gaps: it runs
    // from 10 to 1930 units below the top edge.
    for (int row = 0; row < 8; ++row)
        Ui::ShapeButton(blocker).Size(300, 240).CenterAt(Anchor::Top, 0, -130 - row * 240.0f);
    Game.Wait(0.1f);
    Service().Introducer.CacheAchievement(Tier(Enemies, 0), false);
    Service().Introducer.ShowMenuAchievements();
    Game.Wait(4); // Longer than a banner plays.
    EXPECT_FALSE(Banner());
    EXPECT_TRUE(Service().Introducer.IsAchievementsIntroducing()) << "it waits";

    // Nothing is announced again, so the banner that comes now is the one that was kept waiting.
    blocker.SetActive(false);
    Game.Until([] { return Banner().has_value(); }, 0.5f, "the banner");
    float seconds = 0;
    for (; Banner() && seconds < 5; seconds += 0.1f)
        Game.Wait(0.1f);
    EXPECT_GT(seconds, 2.2f) << "it plays for as long as ever";
    EXPECT_FALSE(Service().Introducer.IsAchievementsIntroducing());
}

TEST_F(AchievementsTest, ABannerKeepsItsPlaceThroughItsShowWhileMarkersPassAndThePassBarBounces) {
    Game.Quit();
    WriteFile("tutorial_data.json",
              R"({"_buyPartTutorialStep":10})"); // Whose hand would show for the cash of the taps.
    Launch();
    auto& bar = *Ref(Scene::Instance().FindFirst<BattlePassButton>(Inactive::Include));
    for (const char* size : {"540x960", "540x1260", "1280x720", "1920x1080"}) {
        Play(fmt::format("resize {}\nwait 0.3", size));
        bar.GetObject().SetActive(true);
        // Announced only once the bar is active, since its place has to take the bar into account
        // from the first frame.
        Announce(Tier(Enemies, 0));
        Game.Until([] { return Banner().has_value(); }, 1, "the banner");
        std::vector<Rect> places;
        float largest = 1; // The pass bar's scale.
        int crossed = 0;   // Frames with a marker of earnings over the banner.
        const float seconds = ShowSeconds([&](int frame) {
            const Rect banner = *Banner();
            if (frame % 10 == 0) { // The bar bounces, and taps make markers rise there, all through its show.
                bar.SetBounceAnimation(true, frame % 40 == 0);
                Game.Tap(banner.Center());
            }
            places.push_back(banner);
            // Keeps the largest scale seen. Without proof that the bar really grew, the overlap
            // check would say nothing about a bouncing one.
            largest = std::max(largest, bar.OpenButton->GetTransform().LocalScale().x);
            const auto passBar = Canvases::Instance().VisibleArea(bar.OpenButton->GetObject());
            ASSERT_TRUE(passBar) << size;
            EXPECT_FALSE(banner.Overlaps(*passBar)) << "frame " << frame << " at " << size;
            for (EarnMarker* marker : Scene::Instance().FindAll<EarnMarker>())
                if (const auto shown = Canvases::Instance().VisibleArea(
                        marker->GetObject().GetComponentInChildren<Label>()->GetObject());
                    shown && shown->Overlaps(banner))
                    ++crossed;
        });
        EXPECT_GT(seconds, 2.4f) << "it plays whole at " << size;
        EXPECT_GT(largest, 1.03f) << "the bar bounces at " << size;
        EXPECT_GE(crossed, 5) << "markers pass over it at " << size;
        // It may slide in from above the screen and away again, and else stands still.
        constexpr std::size_t Slide = 20; // Frames.
        // With 150 frames, those from 20 to 129 are compared with frame 75. The sum in the
        // condition matters: the size is unsigned, and subtracting Slide from a shorter show would
        // wrap round to a huge number.
        for (std::size_t frame = Slide; frame + Slide < places.size(); ++frame)
            EXPECT_EQ(places[frame], places[places.size() / 2]) << "frame " << frame << " at " << size;
        Game.Wait(0.5f);
    }
}

TEST_F(AchievementsTest, APartHeldOverTheRobotCutsNoBannerShortAndLetsNoneComeIn) {
    Game.Quit();
    WriteFile(MergeGridSavedState.Name, R"({"Data":[{"_partType":30,"_level":1}]})");
    WriteFile("tutorial_data.json", R"({"_buyPartTutorialStep":10})"); // Whose hand would hold the banners back.
    Launch();
    MergeManager& merge = MergeManager::Instance();
    for (const char* size : {"540x960", "540x1260", "1280x720", "1920x1080"}) {
        Play(fmt::format("resize {}\nwait 0.3", size));
        // Both points are taken anew at each size, as the layout moves with it.
        const Vec2 part = merge.Desk->ToScreen(merge.GetCellByIndex(0).GetTransform());
        const Vec2 robot = Game.Require("RobotArea");
        // Over the robot its figures grow; let go over its cell, the part goes back.
        const auto hold = [&] {
            // Each touch gets frames of its own before the next is queued. The finger stays down
            // when this ends, so every hold needs a letGo.
            Input::Queue(TouchInput{TouchPhase::Began, part});
            Game.Step(2);
            Input::Queue(TouchInput{TouchPhase::Moved, robot});
            Game.Step(2);
        };
        const auto letGo = [&] {
            Input::Queue(TouchInput{TouchPhase::Moved, part});
            Game.Step(2);
            Input::Queue(TouchInput{TouchPhase::Ended, part});
            Game.Step(2);
        };
        hold();
        Announce(Tier(Enemies, 0));
        // More than half of a show would have passed by now if the banner had come in.
        Game.Wait(1.5f);
        EXPECT_FALSE(Banner()) << "none comes in while the buttons below the grid are hidden, at " << size;
        letGo();
        Game.Until([] { return Banner().has_value(); }, 2, "the banner");
        float largest = 1; // The figures' scale.
        // The part is held from frame 10 to frame 30 of every 40. The steps inside hold and letGo
        // are not counted in the frame number, but ShowSeconds reads the clock, so the length it
        // returns includes them.
        const float seconds = ShowSeconds([&](int frame) {
            if (frame % 40 == 10)
                hold();
            else if (frame % 40 == 30)
                letGo();
            largest = std::max(largest, merge.RobotViewStats->GetTransform().LocalScale().x);
        });
        EXPECT_GT(seconds, 2.4f) << "it plays whole at " << size;
        EXPECT_GT(largest, 1.05f) << "the figures grow at " << size;
        // The show may end while the part is still held. Letting go of all touches brings it back
        // to its cell, where the next size picks it up.
        Input::ReleaseAll();
        Game.Step(2);
        EXPECT_TRUE(merge.GetCellByIndex(0).Item()) << "the part is back in its cell at " << size;
    }
}

TEST_F(AchievementsTest, ABannerThatATutorialInterruptsGoesAtOnceAndLaterShowsWhole) {
    Game.Quit();
    WriteFile("navigation_data.json", R"({"_activeTabs":[200]})");
    WriteFile("tutorial_data.json", R"({"_talentStep":0,"_buyPartTutorialStep":10})");
    WriteFile("talents_data.json", R"({"_isUnlock":true,"_entries":[]})");
    Launch();
    Play("resize 540x960\nwait 0.5");
    DataManager::Instance().GetTreasury().Add(MoneyType::TalentPoints, 3);
    // Announced before the tutorial is due, so that the tutorial cuts into a show that is under
    // way.
    Announce(Tier(Skin, 0));
    Game.Until([] { return Banner().has_value(); }, 1, "the banner");
    Game.Wait(1.5f); // Of its 2.5.
    ASSERT_TRUE(Banner());
    BattlePassManager::Instance().TalentsTutorialDue.Raise();
    Game.Until([] { return UIManager::Instance().IsTutorialShown(); }, 1, "the tutorial");
    // One frame is all the banner gets to disappear.
    Game.Step(1);
    EXPECT_FALSE(Banner()) << "it goes as the tutorial starts";
    for (const char* press : {"HangarTab/Open", "hp_1", "Research"}) {
        // Checked through two seconds before every press, so a banner that slips in between two
        // steps of the tutorial is found as well.
        for (float seconds = 0; seconds < 2; seconds += 0.1f) {
            EXPECT_FALSE(Banner()) << "before the press of " << press;
            EXPECT_TRUE(Service().Introducer.IsAchievementsIntroducing()) << "it waits, before the press of " << press;
            Game.Wait(0.1f);
        }
        Play(fmt::format("tap {}", press));
    }
    Game.Until(
        [] {
            return DataManager::Instance().Get<TutorialDataContainer>()->TalentStep() == TalentsTutorialStep::Finished;
        },
        15, "the research");
    Game.Until([] { return Banner().has_value(); }, 2, "the banner again");
    EXPECT_EQ(TextOf("Banner/Column/Title"), "Fresh paint");
    // About a second was left when it was interrupted, so a length above 2.4 s proves that it
    // started over and did not resume.
    EXPECT_GT(ShowSeconds(), 2.4f) << "it shows whole";
    Game.Wait(0.1f);
    EXPECT_FALSE(Service().Introducer.IsAchievementsIntroducing());
}

TEST_F(AchievementsTest, WhenAnotherWindowComesInFrontABannerIsJudgedOnItAndOneThatGoesShowsWholeLater) {
    Game.Quit();
    WriteFile("navigation_data.json", R"({"_activeTabs":[80,85,200,220]})");
    Launch();
    DataManager::Instance().BoostersTutorialState = BoostersTutorialStep::BattleStarted;
    Common::Ads::AdManager::Instance().Parameters.SetEnableInterstitials(false); // No ad comes between the windows.
    // From the boosters or the shop to the merge screen, whose grid lies where the banner may have come in, and back.
    // The list of medals, full of writing, leaves it no place: one that goes there waits until the merge screen.
    const std::tuple<const char*, const char*, WindowType> changes[] = {
        {"tap BoostersTab/Open", "home", WindowType::MergeScreen},
        {"tap ShopTab/Open", "home", WindowType::MergeScreen},
        {"home", "tap OpenAchievements", WindowType::Achievements},
        {"home", "tap ShopTab/Open", WindowType::Shop}};
    // Each change has the script that opens the first window, the one that leaves it during the
    // show, and the type of window on which the banner is then judged.
    for (const char* size : {"540x960", "540x1260", "1280x720", "1920x1080"})
        for (const auto& [first, then, type] : changes) {
            const std::string where = fmt::format("after '{}' at {}", then, size);
            Play(fmt::format("resize {}\nwait 0.3\n{}\nwait 0.8", size, first));
            Announce(Tier(Enemies, 0));
            Game.Until([] { return Banner().has_value(); }, 5, "the banner " + where);
            // The window changes 24 frames, or 0.4 s, into the show. These frames are added to the
            // first run later: 24 and 116 make the 140 of a whole show.
            int before = 0;
            for (; before < 24; ++before)
                Game.Step(1);
            ASSERT_TRUE(Banner()) << where;
            int grid = 0, run = 0;
            const auto each = [&](bool isFirst) {
                UIManager& ui = UIManager::Instance();
                // The bool adds 1 on the first frame of each run, so run is 1 for the banner that
                // was there before the change and more for one that came in again.
                run += isFirst;
                if (isFirst && run > 1)
                    EXPECT_FALSE(ui.AnimatesWindows()) << "it comes in on a window that moves " << where;
                // Nothing is judged while windows still move, since the areas under the banner are
                // not yet the final ones.
                if (ui.AnimatesWindows())
                    return;
                // What stays is judged on the window now in front; what comes in again takes its place anew.
                if (run == 1)
                    EXPECT_FALSE(HidesWritingOf(type)) << where;
                // Applies to every run, unlike the check of the writing. It adds up the cells
                // covered over all frames, so a single frame over one cell is enough to fail.
                if (ui.FrontWindow()->Type == WindowType::MergeScreen)
                    for (const Rect& cell : MergeManager::Instance().Desk->CellAreas())
                        grid += Banner()->Overlaps(cell);
            };
            std::vector<int> runs = Runs(then, 8, each);
            ASSERT_FALSE(runs.empty()) << where;
            // After eight seconds only the list of medals may still hold the banner back. The runs
            // on the merge screen are appended, so the checks below see the whole story, and
            // runs.back() is the show that has to be complete.
            if (Service().Introducer.IsAchievementsIntroducing()) {
                EXPECT_EQ(type, WindowType::Achievements) << "it waits " << where;
                EXPECT_EQ(runs.size(), 1u) << "it never comes in on the list " << where;
                std::ranges::copy(Runs("home", 4, each), std::back_inserter(runs));
            }
            EXPECT_EQ(grid, 0) << "frames over the grid " << where;
            // Either it stays where it was and plays out, or it goes and later plays whole.
            EXPECT_TRUE((runs.size() == 1 && before + runs.front() >= Whole) || runs.back() >= Whole)
                << where << ": " << fmt::format("{}", fmt::join(runs, ", "));
            EXPECT_FALSE(Service().Introducer.IsAchievementsIntroducing()) << where;
            Play("home\nwait 0.3");
        }
}

TEST_F(AchievementsTest, ABannerLiesUnderThePopupsAndGoesForOneToShowWholeAfterIt) {
    const int order = Ref(Scene::Instance().Find("AchievementBanner"))->GetComponent<Canvas>()->SortingOrder();
    // A higher sorting order lies on top. All windows from 300 up have to be above the banner,
    // with the mode selection as the one exception.
    for (const Ref<WindowBase>& window : UIManager::Instance().Windows())
        if (window->Type != WindowType::SelectGameMode && window->GetCanvas().SortingOrder() >= 300)
            EXPECT_LT(order, window->GetCanvas().SortingOrder()) << window->GetObject().Name;

    for (const char* size : {"540x960", "1280x720"}) {
        Play(fmt::format("resize {}\nwait 0.3", size));
        Announce(Tier(Enemies, 0));
        Game.Until([] { return Banner().has_value(); }, 1, "the banner");
        Game.Wait(1);
        Play("tap OpenSettings");
        // Longer than a whole show, so a banner that merely played on underneath would be finished
        // and no longer queued.
        for (float seconds = 0; seconds < 3; seconds += 0.1f) {
            EXPECT_FALSE(Banner()) << "over the settings at " << size;
            EXPECT_TRUE(Service().Introducer.IsAchievementsIntroducing()) << "it waits at " << size;
            Game.Wait(0.1f);
        }
        Play("tap Close");
        Game.Until([] { return Banner().has_value(); }, 2, "the banner again");
        EXPECT_GT(ShowSeconds(), 2.4f) << "it shows whole at " << size;
    }
}

TEST_F(AchievementsTest, ABannerThatSomethingHidesWholeGoesAndShowsWholeAfterIt) {
    GameObject& cover = UIManager::Instance().AddChild("Cover");
    cover.AddComponent<Canvas>().SetSortingOrder(1000); // As an ad's.
    Ui::Backdrop(cover, Theme::Ink);
    // Built out of sight and switched on in the middle of the show, so that it appears from one
    // frame to the next.
    cover.SetActive(false);
    Announce(Tier(Enemies, 0));
    Game.Until([] { return Banner().has_value(); }, 1, "the banner");
    Game.Wait(1.2f);
    cover.SetActive(true);
    Game.Step(1);
    // Not seeing the banner could also mean that it plays unseen. The check after the loop settles
    // that, because a banner that had played to its end would no longer be queued.
    for (float seconds = 0; seconds < 4; seconds += 0.1f) {
        EXPECT_FALSE(Banner()) << "it plays behind it";
        Game.Wait(0.1f);
    }
    EXPECT_TRUE(Service().Introducer.IsAchievementsIntroducing()) << "it waits";
    cover.SetActive(false);
    Game.Until([] { return Banner().has_value(); }, 2, "the banner again");
    EXPECT_GT(ShowSeconds(), 2.4f) << "it shows whole";
}

TEST_F(AchievementsTest, InABattleABannerStandsBelowTheClockAndTheFeedMakesRoomBelowItSmoothly) {
    for (const char* size : {"540x960", "540x1260", "1280x720"}) {
        Play(fmt::format("resize {}\nwait 0.3", size));
        EnterQuietMatch(GameMode::DeathMatch);
        // The player and another robot both score, which fills the feed with rows before the
        // banner comes.
        for (int kill = 1; kill < 4; ++kill)
            Kill(Foe(kill), kill == 2 ? Foe(0) : Me());
        Game.Wait(0.1f);
        const RectTransform& feed = GameplayWindow::Current().KillFeed();
        // The feed's resting place. All its movement is measured from here, and it has to come
        // back to it.
        const Rect home = feed.WorldRect();
        // The lowest edge of the clock and the scores, and of what stands beside them at the top.
        float below = Screen().Max.y;
        // Rows of the kill feed are left out because they are what has to move, and widgets in the
        // lower half because they do not bound the banner from above.
        for (const Ref<RectTransform>& widget : GameplayWindow::Current().Plates->KeptClear())
            if (const auto shown = Canvases::Instance().VisibleArea(widget->GetObject());
                shown && !widget->GetObject().GetComponentInParent<KillInfo>() && shown->Min.y > Screen().Center().y)
                below = std::min(below, shown->Min.y);
        ASSERT_LT(below, Screen().Max.y) << size;

        Service().Introducer.CacheAchievement(Tier(Enemies, 1), true);
        Service().Introducer.ShowGameplayAchievements();
        int rows = 0, frames = 0;
        float lastY = home.Max.y, largestStep = 0, lowest = home.Max.y;
        Game.AfterFrame = [&] {
            const Rect column = feed.WorldRect();
            // The distance that the feed's top edge moves in one frame. A feed that jumped would
            // cover the banner's height at once, while the check below allows a third of it.
            largestStep = std::max(largestStep, std::abs(column.Max.y - lastY));
            lastY = column.Max.y;
            lowest = std::min(lowest, column.Max.y);
            const auto banner = Banner();
            if (!banner)
                return;
            ++frames;
            EXPECT_LE(banner->Max.y, below + 1) << "below the clock and the scores at " << size;
            // Together with the line before, this holds the banner's top edge in a narrow band: at
            // most a pixel above the lowest widget's bottom edge, and at most three gaps below it.
            EXPECT_GE(banner->Max.y, below - 3 * Theme::Gap * Scale()) << "directly below them at " << size;
            EXPECT_LE(column.Max.y, banner->Min.y + 1) << "the feed below the banner at " << size;
            for (KillInfo* row : Scene::Instance().FindAll<KillInfo>())
                if (const auto plate = Canvases::Instance().VisibleArea(row->Plate().GetObject()); plate && ++rows)
                    EXPECT_FALSE(Banner()->Overlaps(*plate)) << "a row of the feed at " << size;
        };
        // Rows come while it shows too; then it plays out, with any banner that those kills bring.
        for (int frame = 0; !Banner() && frame < 600; ++frame)
            Game.Wait(1.0f / 60);
        for (int kill = 4; kill < 6; ++kill)
            Kill(Foe(kill), Me());
        // Ends after 90 frames in a row without a banner, as any frame with one sets the count
        // back to 0. That covers several banners with short pauses between them, and 1200 frames
        // are the limit.
        for (int frame = 0, quiet = 0; quiet < 90 && frame < 1200; ++frame, quiet = Banner() ? 0 : quiet + 1)
            Game.Wait(1.0f / 60);
        // The hook refers to locals of this round and must not outlive it.
        Game.AfterFrame = {};
        EXPECT_GT(frames, 60) << "the banner shows at " << size;
        EXPECT_GE(rows, 2) << size;
        EXPECT_LT(lowest, home.Max.y - AchievementIntroducePanel::CompactHeight * Scale())
            << "the feed made room at " << size;
        EXPECT_LT(largestStep, AchievementIntroducePanel::Height * Scale() / 3)
            << "the feed moves smoothly at " << size;
        EXPECT_NEAR(feed.WorldRect().Max.y, home.Max.y, 0.5f) << "the feed back in its place at " << size;

        // A banner that shows as the countdown comes keeps clear of it too, or goes.
        Service().Introducer.CacheAchievement(Tier(Enemies, 2), true);
        Service().Introducer.ShowGameplayAchievements();
        for (int frame = 0; !Banner() && frame < 300; ++frame)
            Game.Wait(1.0f / 60);
        ASSERT_TRUE(Banner()) << size;
        UIManager::Instance().Countdown(3, "Time is running out!", MatchCountDownType::End);
        // Used only to look at every frame for a second, so the runs it returns are ignored. A
        // banner that goes makes no calls and passes too.
        Runs("wait 0", 1, [&](bool) {
            for (const char* part : {"Countdown/Title", "Countdown/Digit"})
                if (const auto area = Shown(part))
                    EXPECT_FALSE(Banner()->Overlaps(Grown(*area, Theme::Gap * Scale() - 1))) << part << " at " << size;
        });
        // The countdown and its number are both cleared, so that nothing of them carries over into
        // the next size.
        UIManager::Instance().StopCountdown();
        UIManager::Instance().CurrentMatchEndCountdown = 0;
        EventManager::Instance().Event(Message::Home);
        Game.Until("MergeTab", 10);
        // If the countdown drove the banner away, its tier is still queued and would otherwise
        // show in the next round.
        Service().Introducer.ClearAchievementsIntroduce();
    }
}

TEST_F(AchievementsTest, OnTheModesABannerKeepsClearOfTheCardsAndShowsWholeAfterThem) {
    const auto& modes =
        dynamic_cast<const SelectGameModeWindow&>(*UIManager::Instance().GetWindow(WindowType::SelectGameMode));
    for (const char* size : {"540x960", "540x1260", "1280x720"}) {
        Play(fmt::format("resize {}\nwait 0.3\ntap LowerButtons/Battle\nwait 0.8", size));
        Announce(Tier(Enemies, 0));
        // Counts frames and not shows. The runs themselves are not needed, since the number of
        // frames in three seconds already tells whether a show can have been whole.
        int shown = 0;
        Runs("wait 0", 3, [&](bool) {
            ++shown;
            for (const Ref<RectTransform>& card : modes.Cards())
                if (const auto area = Canvases::Instance().VisibleArea(card->GetObject()))
                    EXPECT_FALSE(Banner()->Overlaps(Grown(*area, Theme::Gap * Scale() - 1)))
                        << card->GetObject().Name << " at " << size;
        });
        Play("tap SelectGameMode/Header/Close");
        // Fewer frames than a whole show takes mean that the banner was cut off or never came in,
        // so it has to follow once the cards are gone.
        if (shown < 140) {
            Game.Until([] { return Banner().has_value(); }, 2, "the banner after the modes");
            EXPECT_GT(ShowSeconds(), 2.4f) << "it shows whole after the modes at " << size;
        }
        // The next size must not start while this banner is still queued.
        Game.Until([] { return !Service().Introducer.IsAchievementsIntroducing(); }, 4, "the end of the banner");
    }
}

TEST_F(AchievementsTest, OverAMenuScreenABannerCoversNoTitleBadgeButtonOrWritingOrWaitsForTheMergeScreen) {
    Game.Quit();
    WriteFile("navigation_data.json", R"({"_activeTabs":[80,85,200,220]})");
    Launch();
    DataManager::Instance().BoostersTutorialState = BoostersTutorialStep::BattleStarted;
    Common::Ads::AdManager::Instance().Parameters.SetEnableInterstitials(false); // No ad comes between the screens.
    // Both outcomes are allowed while the screens are visited. These lists let the end of the test
    // check which screen had which.
    std::vector<std::string> shownOn, waitedOn;
    for (const char* size : {"540x960", "540x1260", "1280x720", "1920x1080"})
        for (const char* screen : {"OpenAchievements", "ShopTab/Open", "BoostersTab/Open", "BattlePassTab/Open"}) {
            const std::string where = fmt::format("on {} at {}", screen, size);
            Play(fmt::format("resize {}\nwait 0.3\ntap {}\nwait 0.6", size, screen));
            // Taken from the window that really opened, and the next line makes sure that the tap
            // has left the merge screen.
            const WindowType type = UIManager::Instance().FrontWindow()->Type;
            ASSERT_NE(type, WindowType::MergeScreen) << where;
            Announce(Tier(Enemies, 0));
            // Once the screen has come to rest, as the pass's track that scrolls to the player's level.
            for (float seconds = 0; !Banner() && seconds < 3; seconds += 1.0f / 60)
                Game.Wait(1.0f / 60);
            if (!Banner()) {
                // Where every place would hide some of what the screen writes, it waits unseen, for as long as the
                // player stays, and then shows whole on the merge screen.
                waitedOn.push_back(where);
                for (float seconds = 0; seconds < 2; seconds += 0.1f) {
                    EXPECT_FALSE(Banner()) << where;
                    EXPECT_TRUE(Service().Introducer.IsAchievementsIntroducing()) << "it waits " << where;
                    Game.Wait(0.1f);
                }
                // The script goes home by itself, so the frames in which the merge screen comes in
                // are watched as well.
                const std::vector<int> runs = Runs("home", 4, [](bool) {});
                EXPECT_EQ(runs.size(), 1u) << "it shows once on the merge screen after " << where;
                EXPECT_TRUE(!runs.empty() && runs.front() >= Whole)
                    << "it shows whole on the merge screen after " << where;
                continue;
            }
            shownOn.push_back(where);
            EXPECT_GT(ShowSeconds([&](int frame) {
                          // The items are gone through on every tenth frame, which makes some 15
                          // looks in a show of 150 frames.
                          if (frame % 10)
                              return;
                          const Rect banner = *Banner();
                          for (const ScreenItem& item : Canvases::Instance().Describe()) {
                              // A badge may be listed by its own object or by something directly
                              // inside it, so the tag is looked for on both. Either way the whole
                              // badge is then compared.
                              GameObject* notice =
                                  item.Object->Tag == Ui::NoticeTag ? item.Object : item.Object->Parent();
                              if (item.IsControl && item.IsReached &&
                                  item.Area.Width() * item.Area.Height() < Screen().Width() * Screen().Height() / 4)
                                  EXPECT_FALSE(banner.Overlaps(item.Area)) << item.Object->Path() << " " << where;
                              else if (notice && notice->Tag == Ui::NoticeTag)
                                  EXPECT_FALSE(banner.Overlaps(*Canvases::Instance().VisibleArea(*notice)))
                                      << notice->Path() << " " << where;
                          }
                          EXPECT_FALSE(HidesWritingOf(type)) << where;
                      }),
                      2.4f)
                << "it shows whole " << where;
            Play("home\nwait 0.5");
        }
    // The list of medals is full of writing at every size; the shop and the boosters leave room.
    for (const char* size : {"540x960", "540x1260", "1280x720", "1920x1080"}) {
        // The tab of the battle pass is in neither check, so there the banner may show or wait.
        EXPECT_NE(std::ranges::find(waitedOn, fmt::format("on OpenAchievements at {}", size)), waitedOn.end()) << size;
        for (const char* screen : {"ShopTab/Open", "BoostersTab/Open"})
            EXPECT_NE(std::ranges::find(shownOn, fmt::format("on {} at {}", screen, size)), shownOn.end())
                << screen << " at " << size;
    }
}

TEST_F(AchievementsTest, ABannerPlayingWhenAResultOpensCoversNoneOfIt) {
    constexpr float Glide = 0.4f; // Seconds from the result's first frame, in which a banner in its way would go.
    for (const char* size : {"540x960", "540x1260", "1280x720"}) {
        Play(fmt::format("resize {}", size));
        EnterQuietMatch(GameMode::DeathMatch);
        Match().MatchEnd();
        Game.Wait(1.3f); // The result comes some 2.8 seconds after the end, and a banner plays for 2.6.
        // Marked as one for the match, which is still on the screen at this moment.
        Service().Introducer.CacheAchievement(Tier(Enemies, 0), true);
        Service().Introducer.ShowGameplayAchievements();

        const auto& window =
            dynamic_cast<const BaseWinScreenWindow&>(*UIManager::Instance().GetWindow(WindowType::Victory));
        // The first of the kept parts to become visible marks the result's first frame, from which
        // the glide is measured.
        Game.Until(
            [&] { return Canvases::Instance().VisibleArea(window.KeptInSight().front()->GetObject()).has_value(); }, 10,
            "the result");
        ASSERT_TRUE(Banner()) << "the banner plays as the result opens at " << size;
        // The banner starts 1.3 s after the end and the result comes at 2.8, which leaves about
        // 1.1 s of its 2.6. After the glide some 0.7 s remain, or about 42 frames, well above the
        // ten that are asked for below.
        Game.Wait(Glide);
        int frames = 0;
        for (; Banner() && frames < 60; ++frames) {
            for (const Ref<RectTransform>& part : window.KeptInSight())
                if (const auto shown = Canvases::Instance().VisibleArea(part->GetObject()))
                    EXPECT_FALSE(Banner()->Overlaps(*shown))
                        << part->GetObject().Name << " at " << size << ", frame " << frames;
            Game.Wait(1.0f / 60);
        }
        EXPECT_GT(frames, 10) << "frames with the banner in its new place at " << size;
        AwaitResult();
        Game.Tap("NoThanks");
        Game.Until("MergeTab", 10);
    }
}

TEST_F(AchievementsTest, FewerBoostersInOneMatchAnnounceNothingAgain) {
    BoosterManager& boosters = BoosterManager::Instance();
    boosters.UnlockBooster(BoosterType::Shield, 5);
    boosters.UnlockBooster(BoosterType::EMField, 5);
    boosters.Slots().Select(0, BoosterType::Shield);
    // Two boosters, then one, then two again. The counter holds the best single match and not a
    // sum, so it stays at 2 and the third match announces nothing new.
    for (const BoosterType second : {BoosterType::EMField, BoosterType::None, BoosterType::EMField}) {
        boosters.Slots().Select(1, second);
        Enter(GameMode::DeathMatch);
        EventManager::Instance().Event(Message::Home);
        EXPECT_EQ(Ledger().Counter(UseBoostersInMatch), 2);
    }
    EXPECT_EQ(Ledger().Counter(AchievementsTypes::Booster), 2);
    EXPECT_EQ(Events("achievements").size(), 2u); // The first booster, and two in a match.
}

TEST_F(AchievementsTest, TiersAreClaimedInOrderAndOnceFromIncompleteRecords) {
    // The record of claims has a single entry, fewer than there are tiers, so the missing ones
    // have to be taken as not claimed.
    Relaunch(R"({"Data": {"WinDm": 7}})", R"({"WinDm": [true]})");
    Open();
    // The first tier is claimed, so the row shows the second. The counter of 7 is cut to that
    // tier's target and reads 5/5.
    EXPECT_EQ(Progress("WinDm"), "5/5");
    const Vec2 button = Game.Require("WinDm/Content/End/Claimable/Claim");
    // Both taps go to the same point. The second must not claim again, because the row has moved
    // on to the third tier, where 7 of 15 is not enough.
    Game.Tap(button);
    Game.Tap(button);
    EXPECT_EQ(Progress("WinDm"), "7/15");

    Launch(); // While the counter is still counting up.
    Open();
    EXPECT_FALSE(CanClaim("WinDm"));
    // Exactly one reward, and read after a relaunch, so the claim and its gems were saved although
    // the display had not finished counting.
    EXPECT_EQ(Gems(), Tier(WinDm, 1).Data().Reward);
    EXPECT_EQ(DataManager::Instance().AchievementNotifications, 0); // That tier had not been announced.
}

TEST_F(AchievementsTest, IndexesPastTheRowsDoNoHarm) {
    // The counter lies far above the targets, the list of claims is long, and a second League
    // stands outside Data. Loading and opening the list have to cope with all of it.
    Relaunch(R"({"Data": {"League": 5000}, "League": 30})", R"({"League": [true,true,true,true,true,true,true,true]})");
    // A robot level far beyond the rows of the list. It is still recorded as the highest, as the
    // last line of the test shows.
    MergeManager::Instance().OnRobotSetup.Raise(500);
    Open();
    EXPECT_FALSE(CanClaim("League"));
    EXPECT_EQ(DataManager::Instance().MaxMergedRobotLevel, 500);
}

TEST_F(AchievementsTest, ACounterStopsAtTheHighestNumber) {
    // One below the largest int. The first unlock reaches the limit, and the second would overflow
    // a signed int, so the counter has to stay where it is.
    Relaunch(R"({"Data": {"Skin": 2147483646}})");
    SkinManager::Instance().OnSkinUnlock.Raise();
    SkinManager::Instance().OnSkinUnlock.Raise();
    EXPECT_EQ(Ledger().Counter(Skin), INT_MAX);
}

TEST_F(AchievementsTest, EveryRobotLevelReachedStaysClaimable) {
    // Only levels 4 and 12 are announced: 3 is lower than a level already reached, and the second
    // 4 is a repeat.
    for (const int level : {1, 4, 3, 4, 12})
        MergeManager::Instance().OnRobotSetup.Raise(level);
    EXPECT_EQ(Events("achievements").size(), 2u);
    Game.Wait(0.6f);
    EXPECT_EQ(TextOf("Banner/Column/Title"), "Mark 4");
    // Long enough for both banners, one after the other, to play out before the list is opened.
    Game.Wait(6);

    Open();
    // The higher level is claimed first, as these rows do not depend on each other's order. A
    // level's tier index is one less than the level, hence 3 and 11 in the sum.
    Claim("Robot12");
    Claim("Robot4");
    Game.Wait(2);
    EXPECT_EQ(Gems(), Tier(Merge, 3).Data().Reward + Tier(Merge, 11).Data().Reward);
}

TEST_F(AchievementsTest, AWholeArenaStaysDoneWhateverTheNextOneHolds) {
    // With a target of -1 or 0 a counter of 0 would already be enough. Neither tier may count as
    // done then.
    Ledger().SetNumberOfChangingEntities(-1, 0);
    EXPECT_FALSE(Ledger().CanClaim(Tier(DamageAllRobotsInDm, 0)));
    EXPECT_FALSE(Ledger().CanClaim(Tier(TearDownWallsInDm, 1)));

    Ledger().SetNumberOfChangingEntities(3, 4);
    Match().OnDamagedAllEnemies.Raise(3);
    // The numbers of walls rise, start over, and end at 5, one more than the 4 that the arena
    // holds. Tiers passed twice are announced once, and the counter stops at 4.
    for (const int walls : {1, 2, 3, 1, 2, 3, 4, 5})
        Match().OnWallDestroyed.Raise(walls);
    EXPECT_EQ(Events("achievements").size(), 3u);

    Launch();
    // The next arena holds 20 walls, so 4 would no longer be all of them. The tier remains
    // claimable because its completion was kept through the relaunch, and is not worked out again
    // from the new numbers.
    Ledger().SetNumberOfChangingEntities(7, 20);
    EXPECT_EQ(Ledger().Counter(TearDownWallsInDm), 4);
    EXPECT_TRUE(Ledger().TryClaim(Tier(TearDownWallsInDm, 1)));
    EXPECT_TRUE(Ledger().TryClaim(Tier(DamageAllRobotsInDm, 0)));
}

} // namespace QuorvexGames::Testing
