#include "engine/storage/DataFolder.h"

#include "engine/storage/Preferences.h"
#include "support/engine/EngineTest.h"

namespace QuorvexGames::Testing {

using testing::HasSubstr;
using testing::ThrowsMessage;

class DataFolderTest : public EngineTest {
protected:
    static DataFolder& Files() { return DataFolder::Instance(); }

    static int Refuse() {
        errno = ENOSPC;
        return -1;
    }

    static void LoadAndRefuse(std::string_view name) {
        EXPECT_THROW(Files().Load(name, [](std::string_view) { Fail("no good"); }), std::runtime_error);
    }
};

TEST_F(DataFolderTest, FailingEachCallOfASaveInTurnLeavesTheOldContent) {
    Files().Replace("save.json", "old content");
    const DataFolder::SystemCalls real = Files().System;
    int callsLeft = 0;
    const auto fails = [&] { return callsLeft-- == 0; };
    Files().System = {
        [&](const char* path) { return fails() ? Refuse() : real.Create(path); },
        [&](int file, const void* bytes, std::size_t size) {
            return fails() ? Refuse() : real.Write(file, bytes, std::min<std::size_t>(size, 4));
        },
        [&](int file) { return real.Close(file) != 0 || fails() ? Refuse() : 0; },
        [&](const char* from, const char* to) { return fails() ? Refuse() : real.Rename(from, to); },
    };

    constexpr int calls = 6; // Create, three short writes, close and rename.
    for (int failing = 0; failing < calls; ++failing) {
        callsLeft = failing;
        EXPECT_THROW(Files().Replace("save.json", "new content"), std::system_error) << failing;
        EXPECT_EQ(Files().Read("save.json"), "old content");
        EXPECT_FALSE(Files().Read("save.json.tmp"));
    }
    callsLeft = calls;
    Files().Replace("save.json", "new content");
    EXPECT_EQ(Files().Read("save.json"), "new content");
}

TEST_F(DataFolderTest, AnUnreadableFileIsNeverOverwritten) {
    Files().Replace("save.json", "first");
    LoadAndRefuse("save.json");
    EXPECT_FALSE(Files().Read("save.json"));

    Files().Replace("save.json", "second");
    const auto rename = std::exchange(Files().System.Rename, [](auto...) { return Refuse(); });
    LoadAndRefuse("save.json");
    Files().System.Rename = rename;
    Files().Replace("save.json", "third");

    EXPECT_EQ(Files().Read("save.json.unreadable"), "first");
    EXPECT_EQ(Files().Read("save.json.unreadable-2"), "second");
    EXPECT_EQ(Files().Read("save.json"), "third");
}

TEST_F(DataFolderTest, RefusesAFolderThatIsTakenOrCannotBeMade) {
    Files().Replace("file", "");
    EXPECT_THAT([&] { DataFolder{Folder.Path}; }, ThrowsMessage<DataFolderError>(HasSubstr("already running")));
    EXPECT_THAT([&] { DataFolder{Folder.Path / "file/saves"}; },
                ThrowsMessage<DataFolderError>(HasSubstr("cannot write")));
}

TEST_F(DataFolderTest, PreferencesAreWrittenAfterTheFrameAndRetriedAtQuit) {
    Preferences::SetInt("level", 3);
    Step();
    EXPECT_THAT(Files().Read(Preferences::FileName).value(), HasSubstr("\"level\": 3"));

    const auto create = std::exchange(Files().System.Create, [](auto) { return Refuse(); });
    Preferences::SetString("name", "Zoë");
    Step(5);
    EXPECT_EQ(Logged.Count("Couldn't save the preferences"), 1);
    Files().System.Create = create;
    Start();
    EXPECT_EQ(Preferences::GetInt("level"), 3);
    EXPECT_EQ(Preferences::GetString("name"), "Zoë");
    EXPECT_EQ(Preferences::GetInt("name", -1), -1);
}

TEST_F(DataFolderTest, BrokenPreferencesAreMovedAside) {
    Files().Replace(Preferences::FileName, R"({"a": 1, "b": 1e99})");
    Start();
    EXPECT_FALSE(Preferences::Has("a"));
    EXPECT_TRUE(Files().Read("preferences.json.unreadable"));
}

} // namespace QuorvexGames::Testing
