#include "data/DataManager.h"
#include "data/currencies/Treasury.h"
#include "engine/canvas/Canvases.h"
#include "engine/render/Display.h"
#include "engine/scene/GameObject.h"
#include "engine/storage/DataFolder.h"
#include "support/engine/FailingReads.h"
#include "support/game/GameTest.h"

namespace QuorvexGames::Testing {

namespace {

constexpr std::string_view DiskFull = "\"Progress cannot be saved: the disk is full\"";

class SaveWarningTest : public GameTest {
protected:
    static DataFolder& Files() { return DataFolder::Instance(); }
    static void Earn() { DataManager::Instance().GetTreasury().Add(MoneyType::Cash, 10); }

    /// The line's place on the screen; it hides nothing that can be pressed, but for what takes touches all over the
    /// screen, as the dim behind a popup, and a touch there reaches what is below.
    static Rect CheckedLine(std::string_view text) {
        Rect line{};
        std::vector<Rect> pressable;
        const Vec2 screen(Display::ScreenSize());
        for (const ScreenItem& item : Canvases::Instance().Describe()) {
            if (item.Text == text.substr(1, text.size() - 2))
                line = item.Area;
            if (item.IsPressable && item.Area.Width() * item.Area.Height() < screen.x * screen.y / 2)
                pressable.push_back(item.Area);
        }
        EXPECT_GT(line.Width(), 0);
        for (const Rect& area : pressable)
            EXPECT_FALSE(area.Overlaps(line)) << area.Min.x << "," << area.Min.y;
        GameObject* below = Canvases::Instance().TargetAt(line.Center());
        EXPECT_TRUE(!below || below->Name != "Pill");
        return line;
    }
};

} // namespace

TEST_F(SaveWarningTest, ShowsWhileTheDiskIsFullHidesNothingAndGoesWhenACommitLands) {
    Launch();
    EXPECT_FALSE(Game.IsOnScreen(DiskFull));
    const auto create = std::exchange(Files().System.Create, [](int, const char*) {
        errno = ENOSPC;
        return -1;
    });
    Earn();
    Play("wait 1");
    ASSERT_TRUE(Game.IsOnScreen(DiskFull));
    CheckedLine(DiskFull);

    Files().System.Create = create;
    Play("wait 0.1");
    EXPECT_FALSE(Game.IsOnScreen(DiskFull));
    EXPECT_FALSE(Files().HasPending());
}

TEST_F(SaveWarningTest, SaysSoWhenTheFolderIsGoneAndTheGamePlaysOn) {
    Launch();
    const TempFolder elsewhere;
    std::filesystem::remove(elsewhere.Path);
    std::filesystem::rename(Folder.Path, elsewhere.Path);
    Earn();
    Play("wait 1\ntap LowerButtons/Battle\nwait 1");
    CheckedLine("\"Progress cannot be saved: the save folder was moved or deleted\"");
    EXPECT_FALSE(std::filesystem::exists(Folder.Path));
    std::filesystem::rename(elsewhere.Path, Folder.Path);
}

TEST_F(SaveWarningTest, NamesTheFileThatCannotBeRead) {
    Launch();
    Earn();
    Play("wait 1");
    FailReadsOf(Files().System, "backup/player_currency.json");
    EXPECT_THROW(Files().ReadLastGood("player_currency.json"), DataFolderError);
    Earn();
    Play("wait 1\ntap LowerButtons/Battle\nwait 1");
    CheckedLine("\"Progress cannot be saved: cannot read backup/player_currency.json: Input/output error\"");
}

// A reason that takes two lines makes the line tall and wide: it stays clear of the counters of cash and gems, greyed
// or dimmed behind a popup as they may be, on each window, as it stays clear of what can be pressed.
TEST_F(SaveWarningTest, AReasonOfTwoLinesStandsClearOfTheCounters) {
    constexpr std::string_view Reason =
        "\"Progress cannot be saved: cannot read backup/player_currency.json: Input/output error\"";
    for (const char* size : {"540x960", "1280x720"}) {
        // Far enough on that the pass's bar shows under the counters, and rich enough that they are wide.
        WriteFile("preferences.json", R"({"cons":1,"TutorialCompleted":1,"BattlePassTutorialState":2,)"
                                      R"("Experience":6000,"PlayerGun":16,"PlayerTop":16,"PlayerBottom":16})");
        WriteFile("player_currency.json",
                  R"({"_entries":[{"_id":0,"_rawValue":"123456789"},{"_id":1,"_rawValue":"40"}]})");
        Launch();
        Play(std::string("resize ") + size + "\nwait 1");
        Earn();
        Play("wait 1");
        FailReadsOf(Files().System, "backup/player_currency.json");
        EXPECT_THROW(Files().ReadLastGood("player_currency.json"), DataFolderError);
        Earn();
        for (const char* window : {"", "OpenAchievements", "OpenSettings"}) {
            Play(*window ? std::string("home\nwait 0.5\ntap ") + window + "\nwait 2" : std::string("wait 1.5"));
            ASSERT_TRUE(Game.IsOnScreen(Reason)) << size << " " << window;
            const Rect line = CheckedLine(Reason);
            EXPECT_GT(line.Height(), 30) << "a line of two";
            int counters = 0;
            for (const ScreenItem& item : Canvases::Instance().Describe())
                if (item.Object->Name == "Cash" || item.Object->Name == "Gems") {
                    ++counters;
                    EXPECT_FALSE(item.Area.Overlaps(line))
                        << size << " " << (*window ? window : "merge screen") << ": over " << item.Object->Name;
                }
            EXPECT_EQ(counters, 2) << size << " " << window;
        }
    }
}

} // namespace QuorvexGames::Testing
