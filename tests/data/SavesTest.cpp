/*
 * Tests the save layer without the rest of the game: when changes are written, what survives a
 * full or failing disk, and how old, odd or damaged files are read. Reopen is the centre of it: it
 * closes the runtime, lets a test alter the folder, and starts everything again with a counting
 * hook on file creation. File shows what the game would read back, while OnDisk reads the folder
 * directly, and cases about failed writes depend on that difference. Changes are held in memory
 * until the next frame, a loss of focus or the end of the game, so tests step or reopen before
 * they look at files.
 */
#include "data/DataManagerFiles.h"
#include "data/GameDataContainer.h"
#include "data/UnlockedGameModes.h"
#include "data/currencies/Treasury.h"
#include "engine/storage/Preferences.h"
#include "support/engine/EngineTest.h"
#include "support/engine/FailingReads.h"

#include <fstream>
#include <sstream>

namespace QuorvexGames::Testing {

using namespace Valdrune;
using enum MoneyType;
using testing::ElementsAre;
using testing::HasSubstr;

/// The save facade alone, on an engine whose writes are counted and can be refused.
class SavesTest : public EngineTest {
protected:
    // The base class has already started a runtime. Reopening it puts the hook in place and
    // creates the data manager, so every test begins in the same state as after a later Reopen.
    SavesTest() { Reopen(); }
    /// The last commit, at quit, still counts the writes here.
    ~SavesTest() override {
        Data.reset();
        TheRuntime.reset();
    }

    /// Quits and starts again; `whileClosed` runs between the two, and `beforeRecords` once the folder is open.
    void Reopen(const std::function<void()>& whileClosed = [] {}, const std::function<void()>& beforeRecords = [] {}) {
        // Shutdown comes first, while the records still exist, so that pending changes can be
        // written. Then the data goes, and after it the runtime it was using. References to
        // records taken before this call are dead afterwards.
        TheRuntime->Shutdown();
        Data.reset();
        TheRuntime.reset();
        // Nothing is running at this point, so changes to the folder meet no open game.
        whileClosed();
        Start();
        // Counts the writes of saves, not those of the journal and the copies that come with them.
        Files().System.Create = [this, create = Files().System.Create](int at, const char* name) {
            // Fakes what the system reports for a full disk: a result of -1 with errno at ENOSPC.
            // The flag is read on every call, so a test can fill and free the disk while the game
            // runs.
            errno = ENOSPC;
            if (IsDiskFull)
                return -1;
            const std::string_view written(name);
            // A save is first created under a name ending in .json.tmp, and the comparison adds 1
            // for such a name and 0 for others.
            Writes += written.ends_with(".json.tmp") && !written.starts_with("backup/");
            return create(at, name);
        };
        // Runs between opening the folder and reading the records, the one moment at which a test
        // can make the reading of a record fail without disturbing the start.
        beforeRecords();
        Data.emplace();
    }

    /// Gives the file this content while the game is closed, as another program would.
    void ReopenWith(std::string_view name, std::string_view content) {
        Reopen([&] { PutFile(name, content); });
    }

    void PutFile(std::string_view name, std::string_view content) const {
        // Goes past the storage layer straight to the folder. The temporary stream is closed at
        // the end of the statement, so the content is complete when the function returns.
        std::ofstream(Folder.Path / name) << content;
    }

    static DataFolder& Files() { return DataFolder::Instance(); }
    /// What the game reads back, which is what it wrote whether or not it is on the disk yet.
    static std::string File(std::string_view name) { return Files().Read(name).value_or("(none)"); }
    // Reads the folder itself, so content that the game still holds in memory does not show up
    // here.
    std::string OnDisk(std::string_view name) const {
        std::ifstream file(Folder.Path / name);
        return file ? (std::ostringstream() << file.rdbuf()).str() : "(none)";
    }
    Treasury& Money() { return Data->GetTreasury(); }

    int Writes = 0;
    bool IsDiskFull = false;
    // Optional, so that Reopen can destroy it and build it again within one test.
    std::optional<DataManager> Data;
};

TEST_F(SavesTest, ABurstOfChangesIsOneWriteOnTheNextFrameAndAMereReadIsNone) {
    // Asking for a balance creates its entry in memory, but that alone is no reason to write.
    // Adding 0 on the next line is no change either.
    EXPECT_EQ(Money().Get(Gems), 0);
    Money().Add(Gems, 0);
    Step(2);
    EXPECT_EQ(Writes, 0);

    std::vector<std::string> announced;
    Money().Changed.Subscribe(&Owner, [&](MoneyType, BigInteger balance) { announced.push_back(balance.ToString()); });
    Money().Add(Cash, 100);
    // Refused, as the balance is 100. It leaves no trace among the announcements below.
    EXPECT_FALSE(Money().TrySpend(Cash, 101));
    EXPECT_TRUE(Money().TrySpend(Cash, 100));
    // Unlike TrySpend it does not compare with the balance, so 0 becomes -50.
    Money().Spend(Cash, 50);
    EXPECT_THAT(announced, ElementsAre("100", "0", "-50"));
    // Three balances have been announced by now and nothing has been written. The steps that
    // follow put all of them into one write.
    EXPECT_EQ(Writes, 0);
    Step(3);
    EXPECT_EQ(Writes, 1);
    // Gems, id 1, come first because they were asked for first. A balance of zero is written as an
    // empty text and others as decimal text, with _value left at 0.
    EXPECT_EQ(File("player_currency.json"),
              R"({"_entries":[{"_id":1,"_value":0,"_rawValue":""},{"_id":0,"_value":0,"_rawValue":"-50"}]})");
}

TEST_F(SavesTest, ARecordChangedByATaskOnEveryFrameIsStillWritten) {
    // The balance is passed as an argument, not captured: the lambda is a temporary that is gone
    // after this statement, while parameters are copied into the coroutine and live as long as it
    // does.
    Owner.Run([](Treasury* money) -> Task<> {
        for (;;) {
            co_await NextFrame();
            money->Add(Cash, 1);
        }
    }(&Money()));
    Step(20);
    // Constant changes must not put the write off for ever. Twenty frames give at least 9 writes,
    // and at most one per frame.
    EXPECT_GE(Writes, 9);
    EXPECT_LE(Writes, 20);
}

TEST_F(SavesTest, WhatIsPendingIsWrittenWhenTheFocusGoesAndAtQuit) {
    Data->Get<GameDataContainer>()->SetPlace(3);
    // Writes at once: no step lies between this and the check.
    TheRuntime->SetFocus(false);
    EXPECT_EQ(File("gameplay_data.json"), R"({"_playedMatches":1,"_levelCount":0,"_robotIndex":0,"_place":3,)"
                                          R"("_gameMode":0,"_levelArena":"","_boostersAmount":0,"_skin":0,)"
                                          R"("_battlePassLevel":0})");
    // Thirty digits, more than a 64-bit integer holds, so the balance must survive as text.
    const BigInteger fortune = BigInteger::Parse("123456789012345678901234567890");
    Money().Add(Cash, fortune);
    Data->Get<UnlockedGameModes>()->Unlock(GameMode::ResourceBrawl);
    // No step comes before this, so the new balance and the unlocked mode can reach the disk only
    // through the shutdown.
    Reopen();
    EXPECT_EQ(Money().Get(Cash), fortune);
    EXPECT_EQ(File("UnlockedGameModesSave.json"), R"({"Data":[0,20]})");
}

TEST_F(SavesTest, AFullDiskLosesNothingAndTheFrameAfterSpaceIsFreedWritesEverything) {
    Money().Add(Cash, 5);
    Step();
    const std::string saved = OnDisk("player_currency.json");
    IsDiskFull = true;
    Money().Add(Cash, 1);
    // A second file joins the blocked save, to show that both wait and that both are written
    // later.
    Data->Write(NewSkinsSave, {{"camo"}});
    Step(5);
    EXPECT_EQ(Files().Health(), SaveHealth::DiskFull);
    // The earlier content is intact on the disk, while the two reads further down answer with the
    // new values from memory.
    EXPECT_EQ(OnDisk("player_currency.json"), saved);
    EXPECT_EQ(OnDisk("NewSkinsSave.json"), "(none)");
    EXPECT_EQ(Data->Read(NewSkinsSave).value().Data, std::vector<std::string>{"camo"});
    EXPECT_EQ(Money().Get(Cash), 6);

    IsDiskFull = false;
    // One frame is enough: the saves that could not be written are tried again without another
    // change being made.
    Step();
    EXPECT_EQ(Files().Health(), SaveHealth::Works);
    EXPECT_THAT(OnDisk("player_currency.json"), HasSubstr(R"("6")"));
    EXPECT_EQ(OnDisk("NewSkinsSave.json"), R"({"Data":["camo"]})");
}

TEST_F(SavesTest, ARecordThatCannotBeReadStartsAnewUnsavedAndNothingIsWrittenOverIt) {
    Money().Add(Cash, 500);
    Step();
    const BigInteger cash = Money().Get(Cash);
    const std::string saved = OnDisk("player_currency.json"), gameplay = OnDisk("gameplay_data.json");
    // The disk fails once the start has read every file, before the record is read.
    Reopen([] {}, [] { FailReadsOf(Files().System, "player_currency.json"); });
    EXPECT_EQ(Logged.Count("player_currency.json is not loaded, and nothing more is saved: cannot read"), 1);
    // A failure to read says nothing about the content, so it is not reported as damaged data, and
    // no copy is put aside.
    EXPECT_EQ(Logged.Count("Couldn't load data"), 0);
    // Changes are still accepted in memory. Neither this file nor the sound gameplay file is
    // written, because saving stops for all records and not just for the one that failed.
    Money().Add(Cash, 25);
    Data->Get<GameDataContainer>()->SetSkin(2);
    Step();
    EXPECT_EQ(Files().Health(), SaveHealth::Fails);
    EXPECT_EQ(OnDisk("player_currency.json"), saved);
    EXPECT_EQ(OnDisk("gameplay_data.json"), gameplay);
    EXPECT_FALSE(std::filesystem::exists(Folder.Path / "player_currency.json.unreadable"));

    Reopen();
    // Back to 500, not 525: what was changed during the failed session is gone, and the balance on
    // the disk was kept.
    EXPECT_EQ(Money().Get(Cash), cash);
}

TEST_F(SavesTest, OldAndOddBalancesAreRead) {
    // The first entry has the older form, with _currency for the id and a plain number, here the
    // largest 32-bit value. The second has spaces around its number. The third repeats id 1, and
    // the earlier entry wins over it.
    ReopenWith("player_currency.json", R"({"_entries":[{"_currency":1,"_value":4294967295},)"
                                       R"({"_id":0,"_rawValue":" -7 "},{"_id":1,"_rawValue":"7"}]})");
    BigInteger announced;
    Money().Changed.Subscribe(&Owner, [&](MoneyType, BigInteger balance) { announced = balance; });
    EXPECT_EQ(Money().Get(Cash), -7);
    EXPECT_EQ(Money().Get(Gems), 4294967295u);
    // Moving the old number to the new form is announced like any other change, and it happens
    // when the balance is asked for, after the subscription above.
    EXPECT_EQ(announced, 4294967295u);
    Step();
    // The old entry is now in the new form and the duplicate is gone. The balance -7 was read but
    // not changed, so its text keeps its spaces.
    EXPECT_EQ(File("player_currency.json"), R"({"_entries":[{"_id":1,"_value":0,"_rawValue":"4294967295"},)"
                                            R"({"_id":0,"_value":0,"_rawValue":" -7 "}]})");
}

TEST_F(SavesTest, TheNullsThatRecordsAllowAreNoDamage) {
    // These three readers look up the records when they are called, not when they are made,
    // because every case reopens the game and replaces the data.
    const auto balances = [&] {
        return fmt::format("{} {} {}", Money().Get(Cash), Money().Get(Gems), Money().Get(TalentPoints));
    };
    const auto gameplay = [&] {
        const GameDataContainer& game = *Data->Get<GameDataContainer>();
        return fmt::format("{} '{}' {}", game.LevelCount(), game.LevelArena(), game.Skin());
    };
    const auto skins = [&] {
        const SkinsForRewardData progress = Data->Read(SkinsForRewardFile).value().at(0);
        return fmt::format("'{}' {}/{}", progress.HashName, progress.CurrentAdAmount, progress.TargetAdAmount);
    };
    // Every row gives a file, its content, the reader to use and the text it should produce. In
    // the second row the old numbers 250 and 4294967295 count, since the balance beside them is
    // null or empty.
    const struct {
        const char* File;
        const char* Content;
        std::function<std::string()> Read;
        const char* Expected;
    } cases[] = {
        // A fresh entry's balance is none, and the old balance beside it, when there is one, moves over.
        {"player_currency.json",
         R"({"_entries":[{"_id":0,"_value":0,"_rawValue":null},{"_id":1,"_value":0,"_rawValue":""},{"_id":2,"_rawValue":null}]})",
         balances, "0 0 0"},
        {"player_currency.json",
         R"({"_entries":[{"_id":1,"_value":250,"_rawValue":null},{"_currency":0,"_value":4294967295,"_rawValue":""}]})",
         balances, "4294967295 250 0"},
        {"gameplay_data.json", R"({"_levelCount":4,"_levelArena":null,"_skin":1})", gameplay, "4 '' 1"},
        {"skins_for_reward_data.json", R"([{"HashName": null, "CurrentAdAmount": 2, "TargetAdAmount": 3}])", skins,
         "'' 2/3"},
    };
    for (const auto& [file, content, read, expected] : cases) {
        ReopenWith(file, content);
        EXPECT_EQ(read(), expected) << content;
        EXPECT_EQ(Logged.Count("Couldn't load data"), 0) << content;
        // A copy put aside would mean that a permitted null was taken for damage.
        EXPECT_FALSE(std::filesystem::exists(Folder.Path / (std::string(file) + ".unreadable"))) << content;
    }
    Step();
    // What the second row moved over has lasted through the later restarts. Its content had no
    // entry 2: that one exists because the reader asked for talent points.
    EXPECT_EQ(File("player_currency.json"), R"({"_entries":[{"_id":1,"_value":0,"_rawValue":"250"},)"
                                            R"({"_id":0,"_value":0,"_rawValue":"4294967295"},)"
                                            R"({"_id":2,"_value":0,"_rawValue":""}]})");
}

TEST_F(SavesTest, ABalanceOrAFieldThatIsNoWholeNumberOrAnUnallowedNullMakesTheRecordUnreadable) {
    Money().Add(Cash, 536976);
    Money().Add(Gems, 12);
    Step();
    const std::string good = OnDisk("player_currency.json");
    // Digits with a space between them, an exponent, a hexadecimal number and a number that is not
    // a text all fail as balances. The last two have a null where an id or an old value must
    // stand.
    for (const char* damaged :
         {R"("_rawValue":"536 976")", R"("_rawValue":"1e400")", R"("_rawValue":"0x10")", R"("_rawValue":5)",
          R"("_id":null,"_value":0,"_rawValue":"5")", R"("_id":0,"_value":null,"_rawValue":"5")"}) {
        std::string content = good;
        const std::string cash = R"("_id":0,"_value":0,"_rawValue":"536976")";
        // A fragment that begins with "_id" replaces the whole cash entry. Any other replaces the
        // balance alone, so id and value are put in front of it. If the expected text is not
        // found, replace throws and the test fails instead of going on with undamaged content.
        content.replace(content.find(cash), cash.size(),
                        std::string(damaged).starts_with(R"("_id")") ? damaged
                                                                     : R"("_id":0,"_value":0,)" + std::string(damaged));
        ReopenWith("player_currency.json", content);
        // Comes from the last good copy, since the damaged file has no usable cash balance. One
        // bad entry makes the whole record unreadable, and it is not repaired entry by entry.
        EXPECT_EQ(Money().Get(Cash), 536976) << damaged;
        EXPECT_EQ(Money().Get(Gems), 12) << damaged;
        EXPECT_EQ(OnDisk("player_currency.json.unreadable"), content) << damaged;
        // Removed so that the next round checks its own copy.
        std::filesystem::remove(Folder.Path / "player_currency.json.unreadable");
    }

    // An entry that was read and never changed is written with an empty balance, which is none.
    ReopenWith("player_currency.json", R"({"_entries":[{"_id":1,"_value":0,"_rawValue":""}]})");
    EXPECT_EQ(Money().Get(Gems), 0);
    EXPECT_FALSE(std::filesystem::exists(Folder.Path / "player_currency.json.unreadable"));
}

TEST_F(SavesTest, ABrokenRecordStartsAnewAndItsFileIsKeptAside) {
    // 1e40 does not fit an integer field, while the level count beside it is fine.
    const char* broken = R"({"_levelCount":9,"_place":1e40})";
    ReopenWith("gameplay_data.json", broken);
    // The message names the file and the field, so the damage can be found.
    EXPECT_EQ(Logged.Count("Couldn't load data:\ngameplay_data.json: _place"), 1);
    // The readable 9 is not kept: a record is taken whole or not at all.
    EXPECT_EQ(Data->Get<GameDataContainer>()->LevelCount(), 0);
    // A change is needed to get the new record written, which also provides the good copy that the
    // loop below falls back on.
    Data->Get<GameDataContainer>()->SetSkin(1);
    Step();
    EXPECT_EQ(File("gameplay_data.json.unreadable"), broken);

    // Cut or deleted after that, it is read from its last good copy.
    for (const bool isCut : {true, false}) {
        Reopen([&] {
            if (isCut)
                PutFile("gameplay_data.json", R"({"_playedMatches":1,"_lev)");
            else
                std::filesystem::remove(Folder.Path / "gameplay_data.json");
        });
        EXPECT_EQ(Data->Get<GameDataContainer>()->Skin(), 1);
        Step();
        // The main file is written again after the recovery and equals its copy, so the next start
        // does not depend on the copy any more.
        EXPECT_EQ(OnDisk("gameplay_data.json"), OnDisk("backup/gameplay_data.json"));
    }
}

/// Drops an entry from inside the entry's own setter.
class Chores final : public DataContainer<std::string, Common::Currencies::CurrencyData<std::string, bool>> {
    // The id is taken by value, because removing the entry may destroy the text it came from and
    // the base class needs it afterwards.
    void OnItemChanged(std::string id) override {
        Remove(id);
        DataContainer::OnItemChanged(id);
    }

    RECORD(Chores, (DataContainer))
};

TEST_F(SavesTest, ARecordIsRegisteredOnceAndMayRemoveItsEntries) {
    // An unregistered type gives null and a log entry, not an exception.
    EXPECT_EQ(Data->Get<Chores>(), nullptr);
    EXPECT_EQ(Logged.Count("Could not Get provider of type QuorvexGames::Testing::Chores"), 1);
    Chores& chores = Data->Register<Chores>("chores");
    // One record per type, even under a different file name. The failed attempt leaves the
    // registered one untouched.
    EXPECT_THROW(Data->Register<Chores>("others"), std::runtime_error);
    EXPECT_EQ(Data->Get<Chores>(), &chores);

    chores.Get("oil");
    auto& sweep = chores.Get("sweep");
    // The setter calls OnItemChanged, which removes this very entry. The line after it reads the
    // entry through the old reference, so a removed entry must stay alive for a while instead of
    // being destroyed under its own setter.
    sweep.SetValue(true);
    EXPECT_TRUE(sweep.Value());
    Step();
    // Only "oil" is left. Asking for it was enough to create it, with the default value.
    EXPECT_EQ(File("chores.json"), R"({"_entries":[{"_id":"oil","_value":false}]})");
}

TEST_F(SavesTest, ModuleFilesAreReadAndWrittenWholeAndABrokenOneCountsAsMissing) {
    EXPECT_FALSE(Data->Read(SkinsForRewardFile));
    Data->Write(SkinsForRewardFile, {{"camo", 1, 3}});
    // This file is written with indentation, whereas the one checked further down is compact. The
    // layout belongs to the file and is part of what is tested.
    EXPECT_THAT(File("skins_for_reward_data.json"), testing::StartsWith("[\n  {\n    \"HashName\": \"camo\",\n"));
    EXPECT_EQ(Data->Read(SkinsForRewardFile).value().at(0).TargetAdAmount, 3);
    Data->Write(UnlockedSkinsSave, {{"a"}});
    EXPECT_EQ(File("UnlockedSkinsSave.json"), R"({"Data":["a"]})");

    // An array that is opened and not closed. Reading it gives an empty result, as for a file that
    // does not exist, and the text is kept aside.
    PutFile("NewSkinsSave.json", "[");
    EXPECT_FALSE(Data->Read(NewSkinsSave));
    EXPECT_EQ(File("NewSkinsSave.json.unreadable"), "[");
    // Here a missing file is an exception with a fixed message, unlike Read, which answers with an
    // empty result.
    EXPECT_THAT([&] { Data->GetLastMatchData(); },
                testing::ThrowsMessage<std::runtime_error>("Last match data doesnt exists"));
}

TEST_F(SavesTest, PreferenceValuesClampCacheAndAnnounce) {
    int experienceEvents = 0, incomeEvents = 0;
    Data->OnExperienceChanged.Subscribe(&Owner, [&] { ++experienceEvents; });
    Data->OnIncomeLevelChange.Subscribe(&Owner, [&] { ++incomeEvents; });
    // The second round sets the same values again. Experience is already 7 and announces nothing,
    // so its count stays at 1. The income level is announced on both rounds, although -3 is raised
    // to 0 and the value does not change, so its count is 2.
    for (int time = 0; time < 2; ++time) {
        Data->Experience = 7;
        Data->IncomeLevel = -3;
    }
    EXPECT_EQ(experienceEvents, 1);
    EXPECT_EQ(incomeEvents, 2);
    EXPECT_EQ(Data->IncomeLevel.Get(), 0);
    EXPECT_EQ(Data->GetPlayerRobotIndex(), 2);
    EXPECT_EQ(Data->PlayerNickname.Get(), "Player");
    // Reading a default does not store it.
    EXPECT_FALSE(Preferences::Has("PlayerNickname"));

    Data->GunLoopLevel = 2;
    Data->TempSmoothAddingGems = -10;
    Data->IsLeaderboardUnlocked = false;
    Reopen();
    // The stored key differs from the member's name by one letter. Saved games depend on the key,
    // so it must not be changed to match.
    EXPECT_EQ(Preferences::GetInt("GunsLoopLevel"), 2);
    // Kept as text, and a negative amount is raised to 0 before it is stored.
    EXPECT_EQ(Preferences::GetString("TempSmoothAddingGems"), "0");
    EXPECT_TRUE(Data->IsLeaderboardUnlocked.Get());

    Money().Add(Cash, 9);
    EXPECT_EQ(Data->Experience.Get(), 7);
    Data->DeleteData();
    // The value read before is cached, so deleting the data shows only after a restart. The cash
    // has its own file and is still 9 afterwards.
    EXPECT_EQ(Data->Experience.Get(), 7);
    Reopen();
    EXPECT_EQ(Data->Experience.Get(), 0);
    EXPECT_EQ(Money().Get(Cash), 9);

    // The lowest 32-bit integer, put into the file by hand: the lower limit of 0 applies to values
    // that are read as well as to those that are set.
    ReopenWith("preferences.json", R"({"Experience": -2147483648})");
    EXPECT_EQ(Data->Experience.Get(), 0);
}

} // namespace QuorvexGames::Testing
