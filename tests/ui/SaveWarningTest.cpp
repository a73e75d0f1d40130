#include "data/DataManager.h"
#include "data/currencies/Treasury.h"
#include "engine/canvas/Canvases.h"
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

    /// The line's place on the screen; it hides nothing that can be pressed, and a touch there reaches what is below.
    static Rect CheckedLine(std::string_view text) {
        Rect line{};
        std::vector<Rect> pressable;
        for (const ScreenItem& item : Canvases::Instance().Describe()) {
            if (item.Text == text.substr(1, text.size() - 2))
                line = item.Area;
            if (item.IsPressable)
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

} // namespace QuorvexGames::Testing
