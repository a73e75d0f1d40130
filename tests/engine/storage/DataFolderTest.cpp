#include "engine/storage/DataFolder.h"

#include "engine/storage/Preferences.h"
#include "engine/storage/Serialize.h"
#include "support/engine/EngineTest.h"
#include "support/engine/FailingReads.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <condition_variable>
#include <fstream>
#include <latch>
#include <mutex>
#include <sstream>

namespace QuorvexGames::Testing {

namespace fs = std::filesystem;

using testing::HasSubstr;
using testing::ThrowsMessage;

namespace {

int Refuse(int error = ENOSPC) {
    errno = error;
    return -1;
}

std::optional<std::string> OnDisk(const fs::path& path) {
    std::ifstream file(path);
    if (!file)
        return std::nullopt;
    return (std::ostringstream() << file.rdbuf()).str();
}

void Put(const fs::path& path, std::string_view content) {
    std::ofstream(path) << content;
}

/// Refuses the text that is not `{"v":...}`, as a record's reader would.
std::string ValueOf(DataFolder& folder, std::string_view name) {
    std::string value = "(none)";
    folder.Load(name, [&](std::string_view text) {
        if (!text.starts_with(R"({"v":)") || !text.ends_with('}'))
            Fail("not a record: {}", text);
        value = text.substr(5, text.size() - 6);
    });
    return value;
}

std::string Record(std::string_view value) {
    return fmt::format(R"({{"v":{}}})", value);
}

/// FNV-1a, 64 bits, as the journal's fingerprints digest content.
std::uint64_t DigestOf(std::string_view bytes) {
    std::uint64_t digest = 0xcbf29ce484222325;
    for (const char byte : bytes)
        digest = (digest ^ std::uint8_t(byte)) * 0x100000001b3;
    return digest;
}

/// Every file under the folder, one line each: its path, size and digest, in the order of the paths.
std::string Listing(const fs::path& folder) {
    std::map<std::string, std::string> files;
    for (const auto& entry : fs::recursive_directory_iterator(folder))
        if (entry.is_regular_file()) {
            std::ifstream file(entry.path(), std::ios::binary);
            const std::string bytes = (std::ostringstream() << file.rdbuf()).str();
            files.emplace(fs::relative(entry.path(), folder).string(),
                          fmt::format("{} {:016x}", bytes.size(), DigestOf(bytes)));
        }
    std::string listing;
    for (const auto& [name, fingerprint] : files)
        listing += fmt::format("{} {}\n", name, fingerprint);
    return listing;
}

/// Each entry below the folder, with a digest of a file's content and the time it was last written.
std::map<std::string, std::string> Snapshot(const fs::path& folder) {
    std::map<std::string, std::string> entries;
    for (const auto& entry : fs::recursive_directory_iterator(folder))
        entries[entry.path().lexically_relative(folder).string()] =
            entry.is_regular_file() ? fmt::format("{:016x} {}", DigestOf(OnDisk(entry.path()).value()),
                                                  entry.last_write_time().time_since_epoch().count())
                                    : "folder";
    return entries;
}

std::string CannotRead(const fs::path& file) {
    return fmt::format("cannot read {}: Input/output error", file.string());
}

/// A data folder on its own, without an engine around it.
class DataFolderTest : public testing::Test {
protected:
    DataFolder& Open() {
        Files.reset();
        return Files.emplace(Folder.Path, DataFolder::Writing::AtCommit);
    }

    /// Makes every system call fail from the `failing`-th on, until `Lift`; answers the count of calls made.
    std::shared_ptr<int> FailFrom(int failing, int error = ENOSPC) {
        auto calls = std::make_shared<int>(0);
        const DataFolder::SystemCalls real = Files->System;
        const auto fails = [calls, failing] { return (*calls)++ >= failing; };
        Files->System = {
            .Create = [=](int at, const char* name) { return fails() ? Refuse(error) : real.Create(at, name); },
            .Write = [=](int file, const void* bytes,
                         std::size_t size) { return fails() ? Refuse(error) : real.Write(file, bytes, size); },
            .Close = [=](int file) { return real.Close(file) != 0 || fails() ? Refuse(error) : 0; },
            .Rename = [=](int at, const char* from,
                          const char* to) { return fails() ? Refuse(error) : real.Rename(at, from, to); },
            .MakeFolder = [=](int at, const char* name) { return fails() ? Refuse(error) : real.MakeFolder(at, name); },
            .Open = real.Open,
            .Read = real.Read,
            .Sync = [=](int file) { return fails() ? Refuse(error) : real.Sync(file); },
            .OpenForUpdate = [=](int at,
                                 const char* name) { return fails() ? Refuse(error) : real.OpenForUpdate(at, name); },
            .WriteAt = [=](int file, const void* bytes, std::size_t size,
                           off_t offset) { return fails() ? Refuse(error) : real.WriteAt(file, bytes, size, offset); },
            .SyncData = [=](int file) { return fails() ? Refuse(error) : real.SyncData(file); },
            .Reserve = [=](int file, off_t size) { return fails() ? Refuse(error) : real.Reserve(file, size); },
        };
        _real = real;
        return calls;
    }

    void Lift() { Files->System = _real; }

    TempFolder Folder;
    LogCapture Logged;
    std::optional<DataFolder> Files;

private:
    DataFolder::SystemCalls _real;
};

constexpr std::array BatchFiles{"a.json", "b.json", "c.json"};

/// A disk under the calls of the folder's processes, one after another: a read shows a rename at once, while the disk
/// holds it only once the entries of its folder are synced after it. The content of a file is taken as it stands, as
/// every write of the saves is synced before the next sync of entries comes.
class Disk {
public:
    explicit Disk(fs::path root) : _root(std::move(root)) {}

    /// The calls of a new process, made through this disk. `atSync` runs before each sync, with "." for the
    /// folder's entries, "backup" for those of backup/, or "" for a file.
    DataFolder::SystemCalls Through(DataFolder::SystemCalls real,
                                    std::function<void(std::string_view synced)> atSync = {}) {
        auto alive = std::make_shared<bool>(true);
        _alive = alive;
        const auto dead = [alive] { return !*alive; };
        DataFolder::SystemCalls calls = real;
        calls.Create = [=, this](int at, const char* name) {
            if (dead())
                return Refuse(EIO);
            Note(name);
            return real.Create(at, name);
        };
        calls.Write = [=](int file, const void* bytes, std::size_t size) {
            return dead() ? Refuse(EIO) : real.Write(file, bytes, size);
        };
        calls.Rename = [=, this](int at, const char* from, const char* to) {
            if (dead())
                return Refuse(EIO);
            Note(from);
            Note(to);
            return real.Rename(at, from, to);
        };
        calls.MakeFolder = [=](int at, const char* name) { return dead() ? Refuse(EIO) : real.MakeFolder(at, name); };
        calls.Sync = [=, this](int file) {
            const std::string synced = Synced(file);
            if (atSync)
                atSync(synced);
            if (dead())
                return Refuse(EIO);
            const int done = real.Sync(file);
            if (done == 0 && !synced.empty())
                std::erase_if(_unsynced, [&](const auto& entry) {
                    const std::string folder = fs::path(entry.first).parent_path().string();
                    return folder == (synced == "." ? "" : synced);
                });
            return done;
        };
        calls.OpenForUpdate = [=](int at, const char* name) {
            return dead() ? Refuse(EIO) : real.OpenForUpdate(at, name);
        };
        calls.WriteAt = [=](int file, const void* bytes, std::size_t size, off_t offset) {
            return dead() ? Refuse(EIO) : real.WriteAt(file, bytes, size, offset);
        };
        calls.SyncData = [=](int file) { return dead() ? Refuse(EIO) : real.SyncData(file); };
        calls.Reserve = [=](int file, off_t size) { return dead() ? Refuse(EIO) : real.Reserve(file, size); };
        return calls;
    }

    /// From now on every call of the process fails, as in one that has ended: the files stay as a read shows them.
    void Kill() const { *_alive = false; }
    bool IsUnsynced(const std::string& name) const { return _unsynced.contains(name); }

    /// Copies what the disk holds: the folder, with each entry changed since the last sync of its folder as it was.
    void CopyTo(const fs::path& into) const {
        fs::copy(_root, into, fs::copy_options::recursive | fs::copy_options::overwrite_existing);
        for (const auto& [name, content] : _unsynced)
            if (content)
                Put(into / name, *content);
            else
                fs::remove(into / name);
    }

private:
    /// What the disk holds at the name until its folder is synced.
    void Note(const std::string& name) {
        if (!_unsynced.contains(name))
            _unsynced.emplace(name, OnDisk(_root / name));
    }

    std::string Synced(int file) const {
        struct stat status{};
        fstat(file, &status);
        for (const char* folder : {".", "backup"})
            if (struct stat entries{}; stat((_root / folder).c_str(), &entries) == 0 && entries.st_ino == status.st_ino)
                return folder;
        return "";
    }

    fs::path _root;
    std::map<std::string, std::optional<std::string>> _unsynced;
    std::shared_ptr<bool> _alive;
};

} // namespace

TEST_F(DataFolderTest, ACommitThatFailsAtAnyCallLeavesTheBatchWholeBeforeOrAfterAndLandsOnceItCan) {
    DataFolder& files = Open();
    const auto stage = [&](std::string_view value) {
        for (const char* name : BatchFiles)
            files.Replace(name, Record(value));
    };
    stage("1");
    ASSERT_TRUE(files.Commit());
    stage("2");
    const std::shared_ptr<int> counted = FailFrom(INT_MAX);
    ASSERT_TRUE(files.Commit());
    const int callsOfACommit = *counted;
    EXPECT_GE(callsOfACommit, 20);

    for (int failing = 0; failing < callsOfACommit; ++failing) {
        SCOPED_TRACE(failing);
        const std::string before = std::to_string(failing + 10);
        const std::string after = std::to_string(failing + 1000);
        stage(before);
        ASSERT_TRUE(Open().Commit());
        for (const char* name : BatchFiles)
            Files->Replace(name, Record(after));
        FailFrom(failing);
        EXPECT_FALSE(Files->Commit());
        EXPECT_EQ(Files->Health(), SaveHealth::DiskFull);
        EXPECT_EQ(ValueOf(*Files, "b.json"), after) << "the game reads what it wrote";

        // What a kill at this moment would leave, as the next start sees it.
        const TempFolder killed;
        fs::copy(Folder.Path, killed.Path, fs::copy_options::recursive);
        {
            DataFolder next(killed.Path, DataFolder::Writing::AtCommit);
            const std::string first = ValueOf(next, BatchFiles[0]);
            EXPECT_THAT(first, testing::AnyOf(before, after));
            for (const char* name : BatchFiles)
                EXPECT_EQ(ValueOf(next, name), first) << name;
        }

        Lift();
        EXPECT_TRUE(Files->Commit());
        EXPECT_EQ(Files->Health(), SaveHealth::Works);
        for (const char* name : BatchFiles) {
            EXPECT_EQ(OnDisk(Folder.Path / name), Record(after)) << name;
            EXPECT_EQ(OnDisk(Folder.Path / "backup" / name), Record(after)) << name;
        }
        EXPECT_FALSE(fs::exists(Folder.Path / "b.json.tmp"));
    }
    EXPECT_EQ(Logged.Count("Progress cannot be saved"), callsOfACommit);
}

TEST_F(DataFolderTest, EachStepIsOnTheDiskBeforeTheNextAndACopyOnlyHoldsWhatItsFileHeldThere) {
    DataFolder& files = Open();
    // The calls in order, each with the name it touched.
    std::vector<std::string> calls;
    std::map<int, std::string> opened;
    const DataFolder::SystemCalls real = files.System;
    const auto nameOf = [&](int file) {
        return file == files.Descriptor() ? std::string(".")
               : opened.contains(file)    ? opened.at(file)
                                          : std::string("the journal that the start made");
    };
    files.System.Create = [&](int at, const char* name) {
        const int file = real.Create(at, name);
        opened[file] = name;
        return file;
    };
    files.System.Open = [&](int at, const char* name) {
        const int file = real.Open(at, name);
        opened[file] = name;
        return file;
    };
    files.System.Sync = [&](int file) {
        calls.push_back("sync " + nameOf(file));
        return real.Sync(file);
    };
    files.System.SyncData = [&](int file) {
        calls.push_back("sync data " + nameOf(file));
        return real.SyncData(file);
    };
    files.System.Rename = [&](int at, const char* from, const char* to) {
        calls.push_back(fmt::format("rename {}", to));
        return real.Rename(at, from, to);
    };
    // The start made the journal, so one synced write in place puts a batch on the disk, however many files it holds.
    // Once the records hold it, an empty slot says so.
    files.Replace("a.json", Record("1"));
    ASSERT_TRUE(files.Commit());
    const std::string journal = "the journal that the start made";
    EXPECT_THAT(calls, testing::ElementsAre("sync data " + journal, "sync a.json.tmp", "rename a.json", "sync .",
                                            "sync backup/a.json.tmp", "rename backup/a.json", "sync backup",
                                            "sync data " + journal));
    calls.clear();
    files.Replace("a.json", Record("2"));
    files.Replace("b.json", Record("2"));
    ASSERT_TRUE(files.Commit());
    EXPECT_THAT(calls, testing::ElementsAre("sync data " + journal, "sync a.json.tmp", "rename a.json",
                                            "sync b.json.tmp", "rename b.json", "sync .", "sync backup/a.json.tmp",
                                            "rename backup/a.json", "sync backup/b.json.tmp", "rename backup/b.json",
                                            "sync backup", "sync data " + journal));
}

TEST_F(DataFolderTest, AFailingSyncIsAFailedWriteAndTheBatchIsTriedAgain) {
    DataFolder& files = Open();
    files.Replace("a.json", Record("1"));
    ASSERT_TRUE(files.Commit());
    for (const bool isFolder : {false, true}) {
        SCOPED_TRACE(isFolder);
        const DataFolder::SystemCalls real = files.System;
        files.System.Sync = [&, isFolder](int file) {
            return (file == files.Descriptor()) == isFolder ? Refuse(EIO) : real.Sync(file);
        };
        files.Replace("a.json", Record(isFolder ? "3" : "2"));
        EXPECT_FALSE(files.Commit());
        EXPECT_EQ(files.Health(), SaveHealth::Fails);
        EXPECT_THAT(files.FailureReason(), HasSubstr("Input/output"));
        EXPECT_TRUE(files.HasPending());
        EXPECT_EQ(OnDisk(Folder.Path / "backup/a.json"), Record(isFolder ? "2" : "1"));
        files.System = real;
        EXPECT_TRUE(files.Commit());
        EXPECT_EQ(OnDisk(Folder.Path / "backup/a.json"), Record(isFolder ? "3" : "2"));
    }
    EXPECT_EQ(Logged.Count("Progress cannot be saved"), 2);
    EXPECT_EQ(Logged.Count("Progress is saved again"), 2);
}

TEST_F(DataFolderTest, InTheBackgroundACommitWaitsForNoDiskAndItsBatchIsPendingUntilItIsOnTheDisk) {
    Files.emplace(Folder.Path);
    DataFolder& files = *Files;
    std::latch disk(1);
    const DataFolder::SystemCalls real = files.System;
    files.System.Sync = [&](int file) {
        disk.wait();
        return real.Sync(file);
    };
    files.Replace("a.json", Record("1"));
    EXPECT_TRUE(files.Commit()); // Returns while the disk holds the batch back.
    files.Replace("b.json", Record("1"));
    files.Replace("a.json", Record("2"));
    EXPECT_TRUE(files.Commit());
    EXPECT_TRUE(files.HasPending());
    EXPECT_EQ(ValueOf(files, "a.json"), "2");
    EXPECT_EQ(ValueOf(files, "b.json"), "1");
    EXPECT_FALSE(fs::exists(Folder.Path / "a.json")) << "nothing is replaced before the journal is on the disk";

    disk.count_down();
    EXPECT_TRUE(files.CommitAndWait());
    EXPECT_FALSE(files.HasPending());
    EXPECT_EQ(OnDisk(Folder.Path / "a.json"), Record("2"));
    EXPECT_EQ(OnDisk(Folder.Path / "backup/b.json"), Record("1"));

    // A failure found after the commit that started the batch is said, and the batch is tried again.
    files.System.Sync = [](int) { return Refuse(EIO); };
    files.Replace("a.json", Record("3"));
    files.Commit();
    for (int frame = 0; frame < 1000 && files.Health() == SaveHealth::Works; ++frame) {
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
        files.Commit();
    }
    EXPECT_EQ(files.Health(), SaveHealth::Fails);
    EXPECT_EQ(ValueOf(files, "a.json"), "3");
    files.System = real;
    EXPECT_TRUE(files.CommitAndWait());
    EXPECT_EQ(OnDisk(Folder.Path / "a.json"), Record("3"));
    EXPECT_EQ(files.Health(), SaveHealth::Works);
}

TEST_F(DataFolderTest, AFailingDiskKeepsEverythingPendingAndSaysSoOnce) {
    DataFolder& files = Open();
    int changes = 0;
    Object owner;
    files.HealthChanged.Subscribe(&owner, [&] { ++changes; });
    FailFrom(0, EIO);
    for (int frame = 0; frame < 5; ++frame) {
        files.Replace("a.json", Record(std::to_string(frame)));
        files.Replace(fmt::format("{}.json", frame), Record("0"));
        EXPECT_FALSE(files.Commit());
    }
    EXPECT_EQ(files.Health(), SaveHealth::Fails);
    EXPECT_THAT(files.FailureReason(), HasSubstr("Input/output"));
    EXPECT_EQ(changes, 1);
    EXPECT_EQ(Logged.Count("Progress cannot be saved"), 1);

    Lift();
    EXPECT_TRUE(files.Commit());
    EXPECT_EQ(changes, 2);
    EXPECT_EQ(OnDisk(Folder.Path / "a.json"), Record("4"));
    EXPECT_EQ(OnDisk(Folder.Path / "3.json"), Record("0"));
    EXPECT_FALSE(files.HasPending());
    EXPECT_EQ(Logged.Count("Progress is saved again"), 1);
}

/// Fails the calls that need free space, as a full disk does; the journal's slots are written in place.
void FillTheDisk(DataFolder& files) {
    files.System.Create = [](auto...) { return Refuse(); };
    files.System.Write = [](auto...) { return long(Refuse()); };
    files.System.Reserve = [](auto...) { return Refuse(); };
}

TEST_F(DataFolderTest, OnAFullDiskEachCommitReachesTheJournalAndTheNextStartHasItAll) {
    DataFolder& files = Open();
    files.Replace("a.json", Record("1"));
    files.Replace("b.json", Record("1"));
    ASSERT_TRUE(files.Commit());
    const DataFolder::SystemCalls real = files.System;
    FillTheDisk(files);
    for (int value = 2; value <= 5; ++value) {
        files.Replace(value % 2 ? "a.json" : "b.json", Record(std::to_string(value)));
        EXPECT_FALSE(files.Commit());
        EXPECT_EQ(files.Health(), SaveHealth::DiskFull) << "the warning stays while the records cannot be replaced";
    }
    EXPECT_EQ(ValueOf(files, "a.json"), "5");
    EXPECT_EQ(OnDisk(Folder.Path / "a.json"), Record("1"));
    EXPECT_EQ(DataFolder::ReadJournal(Folder.Path / DataFolder::JournalName),
              (std::map<std::string, std::string>{{"a.json", Record("5")}, {"b.json", Record("4")}}));

    // A kill or a power cut now, or a start on a disk that is still full: the journal brings it all.
    const TempFolder killed;
    fs::copy(Folder.Path, killed.Path, fs::copy_options::recursive);
    {
        DataFolder next(killed.Path, DataFolder::Writing::AtCommit);
        FillTheDisk(next);
        EXPECT_EQ(ValueOf(next, "a.json"), "5");
        EXPECT_EQ(ValueOf(next, "b.json"), "4");
    }

    // A record that outgrows the journal cannot be taken while the disk is full: it stays pending.
    files.Replace("c.json", std::string(200'000, ' ') + Record("6"));
    EXPECT_FALSE(files.Commit());
    EXPECT_TRUE(files.HasPending());

    // The quit on a full disk keeps it all, and once there is room the records take it.
    EXPECT_FALSE(files.CommitAndWait());
    Files.reset();
    Open();
    EXPECT_EQ(OnDisk(Folder.Path / "a.json"), Record("5"));
    EXPECT_EQ(OnDisk(Folder.Path / "backup/b.json"), Record("4"));
    EXPECT_FALSE(Files->HasPending());
    Files->Replace("c.json", std::string(200'000, ' ') + Record("6"));
    EXPECT_TRUE(Files->Commit());
    EXPECT_GE(fs::file_size(Folder.Path / DataFolder::JournalName), 4 * 200'000u) << "it grows while there is room";
}

TEST_F(DataFolderTest, AFolderWithoutAJournalGetsOneAtStartSoThatADiskFullBeforeTheFirstChangeTakesIt) {
    // As a release before the journal leaves a folder, or one whose journal was set aside.
    Put(Folder.Path / "a.json", Record("1"));
    DataFolder& files = Open();
    EXPECT_GE(fs::file_size(Folder.Path / DataFolder::JournalName), 2 * 64 * 1024u);
    FillTheDisk(files);
    files.Replace("a.json", Record("2"));
    EXPECT_FALSE(files.Commit());
    Files.reset();
    EXPECT_EQ(ValueOf(Open(), "a.json"), "2");
    EXPECT_EQ(OnDisk(Folder.Path / "a.json"), Record("2"));
}

TEST_F(DataFolderTest, TheSameStepsWriteTheSameBytes) {
    // Records and their copies, a journal that grows once, a damaged file set aside and its copy written back, then
    // commits on a full disk that only the journal takes, and the start that applies them. The listings were taken
    // from this release's files: any change to what the saves write, byte for byte, shows here.
    DataFolder& files = Open();
    files.Replace("a.json", Record("1"));
    files.Replace("b.json", Record(R"("Zoë")"));
    ASSERT_TRUE(files.Commit());
    files.Replace("c.json", Record(fmt::format(R"("{}")", std::string(40'000, 'c'))));
    ASSERT_TRUE(files.Commit());
    Files.reset();
    Put(Folder.Path / "a.json", R"({"v":)");
    EXPECT_EQ(ValueOf(Open(), "a.json"), "1");
    Files->Replace("b.json", Record("2"));
    ASSERT_TRUE(Files->Commit());
    FillTheDisk(*Files);
    Files->Replace("a.json", Record("3"));
    Files->Replace("d.json", Record("[4, 4]"));
    EXPECT_FALSE(Files->Commit());
    Files.reset();
    EXPECT_EQ(Listing(Folder.Path), "a.json 7 9d243d6e1e08f168\n"
                                    "a.json.unreadable 5 22291b3367fe14d6\n"
                                    "b.json 7 9d193d6e1dfee9e3\n"
                                    "backup/a.json 7 9d243d6e1e08f168\n"
                                    "backup/b.json 7 9d193d6e1dfee9e3\n"
                                    "backup/c.json 40008 eddad126f5089b05\n"
                                    "c.json 40008 eddad126f5089b05\n"
                                    "saves.journal 163840 90252cb721037db2\n");

    Open();
    Files.reset();
    EXPECT_EQ(Listing(Folder.Path), "a.json 7 9d1d416e1e02d986\n"
                                    "a.json.unreadable 5 22291b3367fe14d6\n"
                                    "b.json 7 9d193d6e1dfee9e3\n"
                                    "backup/a.json 7 9d1d416e1e02d986\n"
                                    "backup/b.json 7 9d193d6e1dfee9e3\n"
                                    "backup/c.json 40008 eddad126f5089b05\n"
                                    "backup/d.json 12 a5bf4093b227cd2d\n"
                                    "c.json 40008 eddad126f5089b05\n"
                                    "d.json 12 a5bf4093b227cd2d\n"
                                    "saves.journal 163840 6bd47697ca9fdcec\n");
}

TEST_F(DataFolderTest, ASlotCutShortIsPassedOverForTheOtherAndAJournalWithNoWholeSlotIsSetAside) {
    DataFolder& files = Open();
    files.Replace("a.json", Record("1"));
    ASSERT_TRUE(files.Commit());
    FillTheDisk(files);
    files.Replace("a.json", Record("2"));
    files.Commit();
    files.Replace("a.json", Record("3"));
    files.Commit();
    Files.reset();

    // The slots alternate: the empty one that the start made in the first half, the first commit's in the second, the
    // empty one that followed its records in the first, then 2 in the second and 3, the latest, in the first.
    const fs::path journal = Folder.Path / DataFolder::JournalName;
    const auto damage = [&](bool isFirstHalf) {
        std::fstream file(journal, std::ios::in | std::ios::out | std::ios::binary);
        file.seekp(std::streamoff(isFirstHalf ? 0 : fs::file_size(journal) / 2) + 60);
        file.put('#');
    };
    const TempFolder cut;
    fs::copy(Folder.Path, cut.Path, fs::copy_options::recursive);
    damage(true);
    EXPECT_EQ(ValueOf(Open(), "a.json"), "2");

    // With both cut, the journal is no use: the record stands.
    Files.reset();
    fs::remove_all(Folder.Path);
    fs::copy(cut.Path, Folder.Path, fs::copy_options::recursive);
    damage(false);
    damage(true);
    EXPECT_EQ(ValueOf(Open(), "a.json"), "1");
    EXPECT_TRUE(fs::exists(Folder.Path / "saves.journal.unreadable"));
    EXPECT_EQ(Logged.Count("no slot of it is whole"), 1);
}

TEST_F(DataFolderTest, AJournalCutShortStandsOnTheSlotThatIsLeftSaysSoOnceAndIsMadeWholeAgain) {
    // A journal that grew for a large record keeps its size once the record is small again, so that its half, cut
    // short, can still be a slot of the size that the records want.
    DataFolder& files = Open();
    files.Replace("a.json", Record("1"));
    files.Replace("c.json", Record(fmt::format(R"("{}")", std::string(70'000, 'c'))));
    ASSERT_TRUE(files.Commit());
    files.Replace("c.json", Record("0"));
    ASSERT_TRUE(files.Commit());
    const fs::path journal = Folder.Path / DataFolder::JournalName;
    const std::uintmax_t whole = fs::file_size(journal);
    FillTheDisk(files);
    // On until the latest slot is in the second half.
    const auto firstHalf = [&] {
        const std::string bytes = OnDisk(journal).value();
        return DataFolder::JournalFiles(std::string_view(bytes).substr(0, bytes.size() / 2))["a.json"];
    };
    int value = 1;
    do {
        files.Replace("a.json", Record(std::to_string(++value)));
        files.Commit();
    } while (value < 3 || firstHalf() == Record(std::to_string(value)));
    Files.reset();

    // A file system that loses the journal's end loses that slot, and the one before stands.
    fs::resize_file(journal, whole / 2 + 20);
    EXPECT_EQ(ValueOf(Open(), "a.json"), std::to_string(value - 1));
    EXPECT_EQ(Logged.Count(fmt::format("The journal of the saves is cut short at {} bytes", whole / 2 + 20)), 1);
    EXPECT_EQ(fs::file_size(journal) % (2 * 4096), 0u) << "made anew, whole";
    Files->Replace("a.json", Record("9"));
    EXPECT_TRUE(Files->Commit());
    Files.reset();
    EXPECT_EQ(ValueOf(Open(), "a.json"), "9");
    EXPECT_EQ(Logged.Count("journal of the saves is cut short"), 1);
}

TEST_F(DataFolderTest, AFileThatAJournalOfThePlainFormNamesStandsWhenItWasWrittenAfterItWithOtherContent) {
    const fs::path journal = Folder.Path / DataFolder::JournalName;
    struct Case {
        const char* Name;
        std::optional<std::string> Now; ///< What a.json holds, written after the journal; none for before it.
        std::string Expected;
    };
    const Case cases[] = {
        {"cut before it wrote the file", std::nullopt, "2"},
        {"cut after it wrote the file", Record("2"), "2"},
        {"a release that knows no journal wrote it since", Record("7"), "7"},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.Name);
        Files.reset();
        Put(Folder.Path / "a.json", Record("1"));
        Put(Folder.Path / "b.json", Record("1"));
        fs::last_write_time(Folder.Path / "a.json", fs::file_time_type::clock::now() - std::chrono::hours(1));
        Put(journal, ToJson(std::map<std::string, std::string>{{"a.json", Record("2")}, {"b.json", Record("2")}}));
        if (test.Now) {
            Put(Folder.Path / "a.json", *test.Now);
            fs::last_write_time(Folder.Path / "a.json", fs::last_write_time(journal) + std::chrono::seconds(1));
        }
        Open();
        EXPECT_EQ(ValueOf(*Files, "a.json"), test.Expected);
        EXPECT_EQ(ValueOf(*Files, "b.json"), "2") << "the journal is finished for the other files";
    }
    EXPECT_EQ(Logged.Count("set aside for a.json: it has changed since"), 1);
}

TEST_F(DataFolderTest, AJournalOfFilesAndFingerprintsIsAppliedOverTheFilesItKnew) {
    // As the release before this one wrote it: each file's content, and the fingerprint of what it held before.
    const auto journal = [](std::string_view before) {
        return fmt::format(R"({{"Files":{{"a.json":"{{\"v\":2}}"}},"Before":{{"a.json":"{}"}}}})", before);
    };
    const std::string one = Record("1");
    const std::string fingerprintOfOne = fmt::format("{} {:016x}", one.size(), DigestOf(one));
    for (const auto& [before, expected] : {std::pair(fingerprintOfOne, "2"), std::pair(std::string("absent"), "1")}) {
        SCOPED_TRACE(before);
        Files.reset();
        Put(Folder.Path / "a.json", one);
        Put(Folder.Path / DataFolder::JournalName, journal(before));
        EXPECT_EQ(ValueOf(Open(), "a.json"), expected);
    }
    EXPECT_EQ(Logged.Count("set aside for a.json: it has changed since"), 1);
    EXPECT_TRUE(fs::exists(Folder.Path / "saves.journal.unreadable")) << "nothing of it was left to finish";
}

TEST_F(DataFolderTest, WhateverStandsAtANameThatTheSavesWriteIsMovedAsideAndTheCommitGoesOn) {
    struct Case {
        const char* Name;
        bool IsFolder;
    };
    const Case cases[] = {{"a.json.tmp", true},    {"a.json", true},
                          {"saves.journal", true}, {"saves.journal.tmp", true},
                          {"backup", false},       {"backup/a.json.tmp", true},
                          {"a.json", false}};
    for (const Case& test : cases) {
        SCOPED_TRACE(test.Name);
        Files.reset();
        fs::remove_all(Folder.Path);
        fs::create_directory(Folder.Path);
        const fs::path path = Folder.Path / test.Name;
        fs::create_directories(path.parent_path());
        if (test.IsFolder)
            fs::create_directories(path / "inside");
        else if (std::string_view(test.Name) == "backup")
            Put(path, "a file");
        else
            fs::create_symlink("elsewhere.json", path);
        DataFolder& files = Open();
        files.Replace("a.json", Record("1"));
        EXPECT_TRUE(files.Commit());
        EXPECT_EQ(OnDisk(Folder.Path / "a.json"), Record("1"));
        EXPECT_EQ(OnDisk(Folder.Path / "backup/a.json"), Record("1"));
        EXPECT_TRUE(fs::exists(fs::symlink_status(Folder.Path / fmt::format("{}.unreadable", test.Name))));
        Files->Replace("a.json", Record("2"));
        EXPECT_TRUE(Files->Commit());
        Files.reset();
        EXPECT_EQ(ValueOf(Open(), "a.json"), "2");
    }
}

TEST_F(DataFolderTest, InTheBackgroundAChangeReachesTheJournalWithoutWaitingForTheRecordsBefore) {
    Files.emplace(Folder.Path);
    DataFolder& files = *Files;
    files.Replace("a.json", Record("1"));
    ASSERT_TRUE(files.CommitAndWait());
    std::latch disk(1);
    std::atomic<int> held = 0;
    const DataFolder::SystemCalls real = files.System;
    files.System.Sync = [&](int file) {
        ++held;
        disk.wait();
        return real.Sync(file);
    };
    for (const char* name : BatchFiles)
        files.Replace(name, Record("2"));
    files.Commit();
    while (held == 0)
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    files.Replace("b.json", Record("3"));
    files.Commit();
    const auto journal = [&] { return DataFolder::ReadJournal(Folder.Path / DataFolder::JournalName); };
    for (int wait = 0; wait < 2000 && journal()["b.json"] != Record("3"); ++wait)
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    EXPECT_EQ(journal()["b.json"], Record("3")) << "while the records of the batch before wait for the disk";
    EXPECT_EQ(journal()["c.json"], Record("2"));
    EXPECT_EQ(held, 1);
    files.Replace("d.json", Record("4"));
    EXPECT_EQ(files.PendingNames(), (std::set<std::string>{"a.json", "b.json", "c.json", "d.json"}));
    disk.count_down();
    EXPECT_TRUE(files.CommitAndWait());
    EXPECT_TRUE(files.PendingNames().empty());
    EXPECT_EQ(OnDisk(Folder.Path / "b.json"), Record("3"));
    EXPECT_EQ(OnDisk(Folder.Path / "backup/c.json"), Record("2"));
    EXPECT_TRUE(journal().empty());
}

TEST_F(DataFolderTest, AStartThatFinishesASaveWaitsForItsSlotAloneAndTheRecordsFollowInTheBackground) {
    // A slot on the disk whose records were not replaced, as a kill in the middle of a commit leaves it.
    DataFolder& files = Open();
    for (const char* name : BatchFiles)
        files.Replace(name, Record("1"));
    ASSERT_TRUE(files.Commit());
    files.System.Create = [](auto...) { return Refuse(); };
    for (const char* name : BatchFiles)
        files.Replace(name, Record("2"));
    EXPECT_FALSE(files.Commit());
    Files.reset();
    ASSERT_EQ(OnDisk(Folder.Path / "a.json"), Record("1"));

    // Each file that the saves write whole waits for its sync until the start is over. A start that waited for them
    // would wait until the guard lets them go.
    std::mutex lock;
    std::condition_variable over;
    bool isOver = false, wasLetGo = false;
    std::set<int> made;
    const DataFolder::SystemCalls real = DataFolder::SystemCalls::OfTheSystem();
    DataFolder::SystemCalls system = real;
    system.Create = [&](int at, const char* name) {
        const int file = real.Create(at, name);
        const std::lock_guard held(lock);
        made.insert(file);
        return file;
    };
    system.Close = [&](int file) {
        std::unique_lock held(lock);
        made.erase(file);
        held.unlock();
        return real.Close(file);
    };
    system.Sync = [&](int file) {
        std::unique_lock held(lock);
        if (made.contains(file) && !over.wait_for(held, std::chrono::seconds(10), [&] { return isOver; }))
            wasLetGo = isOver = true;
        held.unlock();
        return real.Sync(file);
    };
    Files.emplace(Folder.Path, DataFolder::Writing::InBackground, system);
    EXPECT_EQ(Logged.Count("Finishing a save that was cut short: 3 files"), 1);
    for (const char* name : BatchFiles)
        EXPECT_EQ(ValueOf(*Files, name), "2") << name;
    EXPECT_EQ(OnDisk(Folder.Path / "c.json"), Record("1")) << "a read answers the slot while its record waits";
    EXPECT_EQ(DataFolder::ReadJournal(Folder.Path / DataFolder::JournalName).size(), BatchFiles.size());
    {
        const std::lock_guard held(lock);
        EXPECT_FALSE(wasLetGo) << "the start waited for the records";
        isOver = true;
    }
    over.notify_all();

    // The quit waits for all of it.
    Files.reset();
    for (const char* name : BatchFiles) {
        EXPECT_EQ(OnDisk(Folder.Path / name), Record("2")) << name;
        EXPECT_EQ(OnDisk(Folder.Path / "backup" / name), Record("2")) << name;
    }
    EXPECT_TRUE(DataFolder::ReadJournal(Folder.Path / DataFolder::JournalName).empty());
}

TEST_F(DataFolderTest, AJournalLeftByACutCommitIsAppliedAtStartAndABrokenOneIsSetAside) {
    Put(Folder.Path / "a.json", Record("1"));
    Put(Folder.Path / DataFolder::JournalName,
        ToJson(std::map<std::string, std::string>{{"a.json", Record("2")}, {"b.json", Record("2")}}));
    Open();
    EXPECT_EQ(OnDisk(Folder.Path / "a.json"), Record("2"));
    EXPECT_EQ(OnDisk(Folder.Path / "b.json"), Record("2"));
    EXPECT_EQ(OnDisk(Folder.Path / "backup/b.json"), Record("2"));
    EXPECT_FALSE(OnDisk(Folder.Path / DataFolder::JournalName)->starts_with('{')) << "it is made anew in slots";

    // Each is set aside with a line that says why, and made anew.
    const std::pair<std::string_view, std::string_view> broken[]{
        {R"({"a.json": "{\"v\":3}", "b.js)", "set aside: saves.journal: [json.exception.parse_error"},
        {R"({"../a.json": "{}"})", R"(set aside: saves.journal: "../a.json" is no file of the folder)"},
        {"", "The journal of the saves is set aside: saves.journal: it is empty"},
    };
    for (const auto& [journal, line] : broken) {
        SCOPED_TRACE(journal);
        Files.reset();
        Put(Folder.Path / DataFolder::JournalName, journal);
        Open();
        EXPECT_EQ(OnDisk(Folder.Path / "a.json"), Record("2"));
        EXPECT_TRUE(DataFolder::ReadJournal(Folder.Path / DataFolder::JournalName).empty()) << "it is made anew";
        EXPECT_FALSE(fs::exists(Folder.Path.parent_path() / "a.json"));
        EXPECT_EQ(Logged.Count(line), 1);
    }
    EXPECT_EQ(Logged.Count("parse_error"), 1) << "an empty journal is no text that fails to parse";
    EXPECT_EQ(OnDisk(Folder.Path / "saves.journal.unreadable"), broken[0].first);
    EXPECT_EQ(OnDisk(Folder.Path / "saves.journal.unreadable-2"), broken[1].first);
    EXPECT_EQ(OnDisk(Folder.Path / "saves.journal.unreadable-3"), "");
}

TEST_F(DataFolderTest, AFileThatChangedAfterTheJournalWasWrittenStandsAndTheJournalIsFinishedForTheOthers) {
    // A commit cut short just after its journal is on the disk, as a kill leaves it.
    const auto cutAfterTheJournal = [&] {
        DataFolder& files = Open();
        for (const char* name : {"a.json", "b.json"})
            files.Replace(name, Record("1"));
        ASSERT_TRUE(files.Commit());
        fs::remove(Folder.Path / "c.json");
        for (const char* name : BatchFiles)
            files.Replace(name, Record("2"));
        const auto create = files.System.Create;
        files.System.Create = [create](int at, const char* name) {
            return std::string_view(name) == "saves.journal.tmp" ? create(at, name) : Refuse(EIO);
        };
        EXPECT_FALSE(files.Commit());
        const TempFolder killed;
        fs::copy(Folder.Path, killed.Path, fs::copy_options::recursive);
        Files.reset();
        fs::remove_all(Folder.Path);
        fs::copy(killed.Path, Folder.Path, fs::copy_options::recursive);
    };

    // Untouched, or with files that the batch had written already, the journal is applied, and the log counts the
    // files that it finishes; with all of them written, or with the same journal put back once it is finished, there
    // is none to count.
    const fs::path journal = Folder.Path / DataFolder::JournalName;
    for (const int written : {0, 1, 3}) {
        SCOPED_TRACE(written);
        cutAfterTheJournal();
        for (int file = 0; file < written; ++file)
            Put(Folder.Path / BatchFiles[file], Record("2"));
        const std::string left = OnDisk(journal).value();
        for (const bool isPutBack : {false, true}) {
            if (isPutBack) {
                Files.reset();
                std::ofstream(journal, std::ios::binary) << left;
            }
            Logged.Lines.clear();
            Open();
            for (const char* name : BatchFiles) {
                EXPECT_EQ(OnDisk(Folder.Path / name), Record("2")) << name;
                EXPECT_EQ(OnDisk(Folder.Path / "backup" / name), Record("2")) << name;
            }
            EXPECT_EQ(Logged.Count("Finishing a save that was cut short"), int(written < 3 && !isPutBack));
            EXPECT_EQ(Logged.Count(fmt::format("cut short: {} files", 3 - written)), int(written < 3 && !isPutBack));
            EXPECT_EQ(Logged.Count("set aside"), 0);
        }
    }

    // Whoever changed a file since, even one that the journal found absent, that file stands, and the journal is
    // finished for the others; with all of them changed, it is set aside.
    const std::pair<const char*, const char*> changes[] = {{"a.json", "7"}, {"c.json", "8"}};
    for (const auto& [changed, value] : changes) {
        SCOPED_TRACE(changed);
        cutAfterTheJournal();
        Put(Folder.Path / changed, Record(value));
        Open();
        for (const char* name : BatchFiles)
            EXPECT_EQ(OnDisk(Folder.Path / name), Record(name == std::string_view(changed) ? value : "2")) << name;
        EXPECT_TRUE(DataFolder::ReadJournal(Folder.Path / DataFolder::JournalName).empty()) << "it is finished";
        Files.reset();
        EXPECT_EQ(ValueOf(Open(), changed), value);
    }
    EXPECT_EQ(Logged.Count("set aside for a.json: it has changed since"), 1);
    EXPECT_EQ(Logged.Count("set aside for c.json: it has changed since"), 1);
    EXPECT_FALSE(fs::exists(Folder.Path / "saves.journal.unreadable"));
    cutAfterTheJournal();
    for (const char* name : BatchFiles)
        Put(Folder.Path / name, Record("9"));
    Open();
    for (const char* name : BatchFiles)
        EXPECT_EQ(OnDisk(Folder.Path / name), Record("9")) << name;
    EXPECT_TRUE(fs::exists(Folder.Path / "saves.journal.unreadable"));

    // The release before this one read a journal as a plain map, and sets one of this form aside.
    cutAfterTheJournal();
    std::map<std::string, std::string> asBefore;
    EXPECT_THROW(FromJson(asBefore, OnDisk(Folder.Path / DataFolder::JournalName).value(), "saves.journal"),
                 std::runtime_error);
}

TEST_F(DataFolderTest, ASlotNamesWhatARecordHeldOnTheDiskUntilItsReplacementIsSyncedWithTheFolder) {
    // A record renamed over, whose folder's entries are not on the disk yet: a read shows the new content, while a
    // cut brings back the one before it, and the journal must still be applied over that.
    DataFolder& before = Open();
    for (const char* name : {"a.json", "b.json"})
        before.Replace(name, Record("1"));
    ASSERT_TRUE(before.Commit());
    // A start, so that no write of this folder's put what the records hold on the disk.
    DataFolder& files = Open();
    const DataFolder::SystemCalls real = files.System;
    files.System.Sync = [&, folder = files.Descriptor()](int file) {
        return file == folder ? Refuse(EIO) : real.Sync(file);
    };
    files.Replace("a.json", Record("2"));
    EXPECT_FALSE(files.Commit());
    ASSERT_EQ(OnDisk(Folder.Path / "a.json"), Record("2")) << "renamed, and not synced";
    files.Replace("b.json", Record("3"));
    EXPECT_FALSE(files.Commit());

    const TempFolder cut;
    fs::copy(Folder.Path, cut.Path, fs::copy_options::recursive);
    Put(cut.Path / "a.json", Record("1"));
    Files.reset();
    DataFolder restarted(cut.Path, DataFolder::Writing::AtCommit);
    EXPECT_EQ(ValueOf(restarted, "a.json"), "2");
    EXPECT_EQ(ValueOf(restarted, "b.json"), "3");
    EXPECT_EQ(Logged.Count("set aside"), 0);
}

TEST_F(DataFolderTest, AStartAfterAKillBuildsOnlyOnWhatTheDiskHolds) {
    // A kill after the records were renamed and before the folder's entries were synced: the next start reads the new
    // records, while the disk holds those from before until a sync of the folder. A cut before that sync must bring
    // back the batch whole, however the start went on.
    const auto kill = [&](bool isDamaged) {
        Files.reset();
        fs::remove_all(Folder.Path);
        DataFolder& first = Open();
        for (const char* name : {"a.json", "b.json"})
            first.Replace(name, Record("1"));
        EXPECT_TRUE(first.Commit());
        Files.reset();
        // Not JSON, with a good copy: moved aside at its load, its copy taken.
        if (isDamaged)
            Put(Folder.Path / "a.json", "{");
        auto disk = std::make_unique<Disk>(Folder.Path);
        DataFolder& files = Files.emplace(
            Folder.Path, DataFolder::Writing::AtCommit,
            disk->Through(DataFolder::SystemCalls::OfTheSystem(), [at = disk.get()](std::string_view synced) {
                if (synced == "." && at->IsUnsynced("b.json"))
                    at->Kill();
            }));
        EXPECT_EQ(ValueOf(files, "a.json"), "1");
        for (const char* name : {"a.json", "b.json"})
            files.Replace(name, Record("2"));
        EXPECT_FALSE(files.Commit());
        Files.reset();
        EXPECT_EQ(OnDisk(Folder.Path / "b.json"), Record("2")) << "renamed, and not synced";
        return disk;
    };
    int cuts = 0;
    for (const bool isDamaged : {false, true})
        for (const bool syncFails : {false, true})
            for (int cutAt = 0;; ++cutAt) {
                SCOPED_TRACE(fmt::format("{}, {}, cut at sync {}", isDamaged ? "a damaged record" : "a plain record",
                                         syncFails ? "the folder's sync fails" : "it syncs", cutAt));
                const std::unique_ptr<Disk> disk = kill(isDamaged);
                const TempFolder cut;
                bool isCut = false;
                int syncs = 0;
                DataFolder::SystemCalls system = DataFolder::SystemCalls::OfTheSystem();
                if (syncFails)
                    system.Sync = [&, sync = system.Sync](int file) {
                        struct stat status{}, folder{};
                        fstat(file, &status);
                        stat(Folder.Path.c_str(), &folder);
                        return status.st_ino == folder.st_ino ? Refuse(EIO) : sync(file);
                    };
                const int warned = Logged.Count("may not be on the disk");
                // The start, and what the game does next: its records loaded, a commit.
                DataFolder& files = Files.emplace(Folder.Path, DataFolder::Writing::AtCommit,
                                                  disk->Through(system, [&](std::string_view) {
                                                      if (syncs++ == cutAt && !syncFails) {
                                                          disk->CopyTo(cut.Path);
                                                          isCut = true;
                                                          disk->Kill();
                                                      }
                                                  }));
                EXPECT_EQ(ValueOf(files, "a.json"), "2");
                EXPECT_EQ(ValueOf(files, "b.json"), "2");
                files.Commit();
                Files.reset();
                if (syncFails) {
                    EXPECT_EQ(Logged.Count("may not be on the disk"), warned + 1);
                    // What it read of the folder is not on the disk: the cut comes after all that it wrote.
                    disk->CopyTo(cut.Path);
                } else if (!isCut) {
                    EXPECT_GE(cutAt, 3) << "the start syncs before it writes";
                    break;
                }
                ++cuts;
                DataFolder restarted(cut.Path, DataFolder::Writing::AtCommit);
                EXPECT_EQ(ValueOf(restarted, "a.json"), "2");
                EXPECT_EQ(ValueOf(restarted, "b.json"), "2");
                if (isDamaged)
                    EXPECT_EQ(OnDisk(cut.Path / "a.json.unreadable"), "{") << "set aside, never written over";
                if (syncFails)
                    break;
            }
    EXPECT_GE(cuts, 8);
    EXPECT_EQ(Logged.Count("changed since"), 0);
}

TEST_F(DataFolderTest, AStartWhoseJournalCannotBeSyncedWritesNoSlotOverTheOneBefore) {
    // Its latest slot may be on no disk yet, while the one before it is: a slot written in its place could leave
    // neither. The journal is made anew instead.
    DataFolder& first = Open();
    first.Replace("a.json", Record("1"));
    ASSERT_TRUE(first.Commit());
    Files.reset();
    const fs::path held = Folder.Path / "held";
    fs::create_hard_link(Folder.Path / DataFolder::JournalName, held);
    const std::optional<std::string> before = OnDisk(held);

    DataFolder::SystemCalls system = DataFolder::SystemCalls::OfTheSystem();
    system.Sync = [&, sync = system.Sync](int file) {
        struct stat status{}, journal{};
        fstat(file, &status);
        stat(held.c_str(), &journal);
        return status.st_ino == journal.st_ino ? Refuse(EIO) : sync(file);
    };
    DataFolder& files = Files.emplace(Folder.Path, DataFolder::Writing::AtCommit, system);
    files.Replace("a.json", Record("2"));
    EXPECT_TRUE(files.Commit());
    EXPECT_TRUE(OnDisk(held) == before) << "it is not written in place";
    EXPECT_FALSE(fs::equivalent(held, Folder.Path / DataFolder::JournalName));
    Files.reset();
    EXPECT_EQ(ValueOf(Open(), "a.json"), "2");
    EXPECT_EQ(Logged.Count("may not be on the disk"), 1);
}

TEST_F(DataFolderTest, AJournalMadeAnewWhoseNameIsNotSyncedIsMadeAgainBeforeASlotCounts) {
    // The old journal has lost its name to the new one: a slot written into it would be on the disk under no name.
    DataFolder& files = Open();
    files.Replace("a.json", Record("1"));
    ASSERT_TRUE(files.Commit());
    const DataFolder::SystemCalls real = files.System;
    bool isJournalRenamed = false, hasFailed = false;
    files.System.Rename = [&](int at, const char* from, const char* to) {
        isJournalRenamed = to == DataFolder::JournalName;
        return real.Rename(at, from, to);
    };
    // The sync of the folder's entries after the first rename of a journal fails.
    files.System.Sync = [&](int file) {
        return std::exchange(isJournalRenamed, false) && !std::exchange(hasFailed, true) ? Refuse(EIO)
                                                                                         : real.Sync(file);
    };
    // Larger than a slot of the journal that the first commit made: the journal is made anew.
    files.Replace("a.json", Record(fmt::format(R"("{}")", std::string(40'000, 'a'))));
    EXPECT_FALSE(files.Commit());
    files.System.Create = [&](int at, const char* name) {
        return std::string_view(name) == "saves.journal.tmp" ? real.Create(at, name) : Refuse(EIO);
    };
    files.Replace("b.json", Record("2"));
    EXPECT_FALSE(files.Commit());
    auto journal = DataFolder::ReadJournal(Folder.Path / DataFolder::JournalName);
    EXPECT_EQ(journal["b.json"], Record("2")) << "the slot is in the journal that has the name";
}

TEST_F(DataFolderTest, ARecordThatHasNoCopyGetsOneAtStartWhetherOrNotItIsRead) {
    Put(Folder.Path / "a.json", Record("5"));
    Put(Folder.Path / "b.json", "{");
    Put(Folder.Path / "c.json", Record("7"));
    Put(Folder.Path / "id.txt", "12345");
    DataFolder& files = Open();
    EXPECT_TRUE(files.HasPending());
    EXPECT_EQ(ValueOf(files, "a.json"), "5");
    EXPECT_THROW(ValueOf(files, "b.json"), std::runtime_error);
    EXPECT_TRUE(files.Commit());
    EXPECT_EQ(OnDisk(Folder.Path / "backup/a.json"), Record("5"));
    EXPECT_EQ(OnDisk(Folder.Path / "backup/c.json"), Record("7"));
    EXPECT_FALSE(fs::exists(Folder.Path / "backup/b.json"));
    EXPECT_FALSE(fs::exists(Folder.Path / "backup/id.txt"));
    EXPECT_EQ(OnDisk(Folder.Path / "a.json"), Record("5"));
    EXPECT_EQ(OnDisk(Folder.Path / "c.json"), Record("7"));

    // Once it has one, a start or a read writes nothing.
    Open();
    EXPECT_FALSE(Files->HasPending());
    EXPECT_EQ(ValueOf(*Files, "a.json"), "5");
    EXPECT_FALSE(Files->HasPending());
}

TEST_F(DataFolderTest, ADamagedOrMissingFileIsSetAsideAndReadFromItsLastGoodCopy) {
    DataFolder& files = Open();
    files.Replace("a.json", Record("1"));
    files.Replace("a.json", Record("7"));
    ASSERT_TRUE(files.Commit());
    // As the game's records are read: whole JSON, and nothing after it.
    const auto parsedValue = [](DataFolder& folder) {
        std::map<std::string, int> record;
        folder.Load("a.json", [&](std::string_view text) { FromJson(record, text, "a.json"); });
        return record.at("v");
    };

    struct Damage {
        const char* Name;
        std::function<void()> Make;
        bool IsSetAside = true;
    };
    const fs::path file = Folder.Path / "a.json";
    const Damage damages[] = {
        {"cut short", [&] { Put(file, R"({"v":)"); }},
        {"empty", [&] { Put(file, ""); }},
        {"deleted", [&] { fs::remove(file); }, false},
        {"NUL bytes after the JSON", [&] { Put(file, std::string(R"({"v":9})") + std::string(3, '\0')); }},
        {"other bytes after the JSON", [&] { Put(file, R"({"v":9} 9)"); }},
        {"a folder in its place", [&] { fs::remove(file), fs::create_directory(file); }},
        {"a link in its place", [&] { fs::remove(file), fs::create_symlink("backup/a.json", file); }},
        {"far too large",
         [&] {
             std::ofstream huge(file);
             huge << Record("9");
             huge.seekp(std::streamoff(DataFolder::MostRecordBytes) + 1024);
             huge << ' ';
         }},
    };
    int setAside = 0;
    for (const Damage& damage : damages) {
        SCOPED_TRACE(damage.Name);
        Open();
        damage.Make();
        EXPECT_EQ(parsedValue(*Files), 7);
        EXPECT_TRUE(Files->HasPending()) << "the copy is written back";
        EXPECT_TRUE(Files->Commit());
        EXPECT_EQ(OnDisk(file), Record("7"));
        EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(file)));
        if (damage.IsSetAside) {
            const fs::path aside = Folder.Path / (++setAside == 1 ? std::string("a.json.unreadable")
                                                                  : fmt::format("a.json.unreadable-{}", setAside));
            EXPECT_TRUE(fs::exists(fs::symlink_status(aside))) << aside;
        }
    }
    EXPECT_EQ(OnDisk(Folder.Path / "a.json.unreadable"), R"({"v":)");
    EXPECT_EQ(OnDisk(Folder.Path / "a.json.unreadable-2"), "");
    EXPECT_TRUE(fs::is_directory(Folder.Path / "a.json.unreadable-5"));
    EXPECT_GT(fs::file_size(Folder.Path / "a.json.unreadable-7"), DataFolder::MostRecordBytes);

    // Without a usable copy, the reader's failure goes on as before, and the file is still set aside.
    Put(Folder.Path / "backup/a.json", "[");
    Put(file, "]");
    EXPECT_THROW(ValueOf(Open(), "a.json"), std::runtime_error);
    EXPECT_TRUE(fs::exists(Folder.Path / fmt::format("a.json.unreadable-{}", setAside + 1)));
}

TEST_F(DataFolderTest, AFileThatCannotBeReadForAnotherCauseIsNeverMovedNorReplaced) {
    DataFolder& files = Open();
    files.Replace("a.json", Record("1"));
    files.Replace("b.json", Record("1"));
    files.Replace(DataFolder::InstallationIdName, "0f0e0d0c-0b0a-4908-8706-050403020100");
    ASSERT_TRUE(files.Commit());
    Files.reset();
    const auto refusing = [](std::string refused, int error) {
        return [refused, error](int at, const char* name) {
            return name == refused ? Refuse(error) : openat(at, name, O_RDONLY | O_CLOEXEC);
        };
    };

    // At start, any file of the saves, as a player finds files that another account left: the error names it and
    // the cause, and nothing is changed. The files are the root's when the test runs as root, and it looks as nobody.
    for (const auto& entry : fs::recursive_directory_iterator(Folder.Path))
        fs::permissions(entry.path(), entry.is_directory() ? fs::perms::all : fs::perms(0644));
    fs::permissions(Folder.Path, fs::perms::all);
    for (const char* name : {"a.json", "backup/b.json", "saves.journal", "installation_id.txt"}) {
        SCOPED_TRACE(name);
        const fs::path path = Folder.Path / name;
        const auto before = fs::last_write_time(path);
        fs::permissions(path, fs::perms::none);
        const bool isRoot = geteuid() == 0;
        if (isRoot)
            ASSERT_EQ(seteuid(65534), 0);
        std::optional<std::string> error;
        try {
            DataFolder{Folder.Path, DataFolder::Writing::AtCommit};
        } catch (const DataFolderError& refused) {
            error = refused.what();
        }
        if (isRoot)
            ASSERT_EQ(seteuid(0), 0);
        EXPECT_EQ(error, fmt::format("cannot read {}: Permission denied", path.string()));
        fs::permissions(path, fs::perms(0644));
        EXPECT_EQ(fs::last_write_time(path), before);
    }
    EXPECT_FALSE(fs::exists(Folder.Path / "a.json.unreadable"));

    // While it runs: the copy is not used, the file stays, and it is not replaced.
    Open();
    Files->System.Open = refusing("a.json", EIO);
    EXPECT_THAT([&] { ValueOf(*Files, "a.json"); },
                ThrowsMessage<DataFolderError>(HasSubstr("a.json: Input/output error")));
    Files->Replace("a.json", Record("0"));
    EXPECT_FALSE(Files->CommitAndWait());
    EXPECT_EQ(OnDisk(Folder.Path / "a.json"), Record("1"));
    EXPECT_EQ(OnDisk(Folder.Path / "backup/a.json"), Record("1"));
    EXPECT_FALSE(fs::exists(Folder.Path / "a.json.unreadable"));
}

TEST_F(DataFolderTest, AReadThatFailsAtAnyCallOfAStartEndsItNamingTheFileAndChangesNothing) {
    // A record and its copy, the preferences and theirs, a record without a copy yet, and a journal whose latest slot
    // brings what a record does not hold yet: every kind of read that a start makes.
    DataFolder& files = Open();
    for (const char* name : {"a.json", "b.json", "preferences.json", "installation_id.txt"})
        files.Replace(name, Record("1"));
    ASSERT_TRUE(files.Commit());
    files.System.Create = [](auto...) { return Refuse(); };
    files.Replace("a.json", Record("2"));
    EXPECT_FALSE(files.Commit());
    Files.reset();
    fs::remove(Folder.Path / "backup/b.json");
    ASSERT_EQ(OnDisk(Folder.Path / "a.json"), Record("1"));
    const auto before = Snapshot(Folder.Path);

    // As the tools start, and as the game does, whose journal looks at the records on a thread of its own.
    for (const DataFolder::Writing writing : {DataFolder::Writing::AtCommit, DataFolder::Writing::InBackground}) {
        SCOPED_TRACE(writing == DataFolder::Writing::AtCommit ? "at commit" : "in the background");
        /// Answers the files read, in order, and the start's error.
        const auto start = [&](const fs::path& folder, std::function<bool(const std::string&, std::size_t)> fails) {
            DataFolder::SystemCalls system = DataFolder::SystemCalls::OfTheSystem();
            const std::shared_ptr<Reads> reads = FailReads(system, std::move(fails));
            std::string error;
            try {
                DataFolder{folder, writing, system};
            } catch (const DataFolderError& refused) {
                error = refused.what();
            }
            return std::pair(reads->Made(), error);
        };
        // Counted where nothing fails: the journal is applied, and the record gets its copy.
        const TempFolder sound;
        fs::copy(Folder.Path, sound.Path, fs::copy_options::recursive);
        const auto [made, none] = start(sound.Path, [](auto&, std::size_t) { return false; });
        ASSERT_EQ(none, "");
        EXPECT_EQ(OnDisk(sound.Path / "a.json"), Record("2"));
        EXPECT_EQ(OnDisk(sound.Path / "backup/b.json"), Record("1"));

        std::set<std::string> failed;
        for (std::size_t failing = 0; failing < made.size(); ++failing) {
            SCOPED_TRACE(fmt::format("read {} of {}, of {}", failing, made.size(), made[failing]));
            const auto [reads, error] = start(Folder.Path, [&](auto&, std::size_t read) { return read == failing; });
            EXPECT_EQ(error, CannotRead(Folder.Path / made[failing]));
            EXPECT_EQ(reads.size(), failing + 1) << "the first read that fails ends the start";
            EXPECT_EQ(Snapshot(Folder.Path), before);
            failed.insert(made[failing]);
        }
        EXPECT_THAT(failed, testing::IsSupersetOf({"a.json", "backup/a.json", "b.json", "preferences.json",
                                                   "backup/preferences.json", "saves.journal", "installation_id.txt",
                                                   "backup/installation_id.txt"}));
    }
    EXPECT_EQ(Logged.Count("set aside"), 0);
}

TEST_F(DataFolderTest, AReadThatFailsWhileItRunsStopsEveryCommitAndTheHealthSaysWhy) {
    DataFolder& files = Open();
    for (const char* name : {"a.json", "gone.json", "m.json", "preferences.json"})
        files.Replace(name, Record("1"));
    ASSERT_TRUE(files.Commit());
    Files.reset();
    fs::remove(Folder.Path / "gone.json");
    const auto before = Snapshot(Folder.Path);

    struct Case {
        const char* Failing;
        std::function<void(DataFolder&)> Read;
        bool Throws = true;
    };
    const Case cases[] = {
        {"a.json", [](DataFolder& files) { ValueOf(files, "a.json"); }},
        {"backup/gone.json", [](DataFolder& files) { ValueOf(files, "gone.json"); }},
        {"backup/a.json", [](DataFolder& files) { files.ReadLastGood("a.json"); }},
        {"m.json", [](DataFolder& files) { files.Read("m.json"); }},
        {"preferences.json", [](DataFolder&) { const Preferences preferences; }, false},
        // What the record holds, as the journal looks before the slot that replaces it.
        {"a.json",
         [](DataFolder& files) {
             files.Replace("a.json", Record("2"));
             files.Commit();
         },
         false},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.Failing);
        DataFolder& files = Open();
        FailReadsOf(files.System, test.Failing);
        if (test.Throws)
            EXPECT_THAT([&] { test.Read(files); },
                        ThrowsMessage<DataFolderError>(CannotRead(Folder.Path / test.Failing)));
        else
            test.Read(files);
        for (const char* name : {"a.json", "gone.json", "m.json", "new.json", "preferences.json"})
            files.Replace(name, Record("3"));
        EXPECT_FALSE(files.Commit());
        EXPECT_FALSE(files.CommitAndWait());
        EXPECT_EQ(files.Health(), SaveHealth::Fails);
        EXPECT_EQ(files.FailureReason(), CannotRead(test.Failing));
        Files.reset();
        EXPECT_EQ(Snapshot(Folder.Path), before) << "nor at the end";
    }
    EXPECT_EQ(Logged.Count("The preferences are not loaded, and nothing more is saved: cannot read"), 1);
    EXPECT_EQ(Logged.Count("Couldn't load the preferences"), 0);
    EXPECT_EQ(Logged.Count("set aside"), 0);

    // Once the disk reads again, a start goes on from the files as they were.
    EXPECT_EQ(ValueOf(Open(), "a.json"), "1");
    EXPECT_EQ(ValueOf(*Files, "gone.json"), "1");
}

TEST_F(DataFolderTest, AnUnreadableFileIsNeverOverwritten) {
    DataFolder& files = Open();
    const auto loadAndRefuse = [&] {
        EXPECT_THROW(files.Load("save.json", [](std::string_view) { Fail("no good"); }), std::runtime_error);
    };
    files.Replace("save.json", "first");
    files.Commit();
    fs::remove(Folder.Path / "backup/save.json");
    loadAndRefuse();
    EXPECT_FALSE(fs::exists(Folder.Path / "save.json"));

    files.Replace("save.json", "second");
    files.Commit();
    fs::remove(Folder.Path / "backup/save.json");
    const auto rename = std::exchange(files.System.Rename, [](auto...) { return Refuse(); });
    loadAndRefuse();
    files.Replace("save.json", "third");
    EXPECT_FALSE(files.Commit());
    files.System.Rename = rename;
    EXPECT_TRUE(files.Commit());

    EXPECT_EQ(OnDisk(Folder.Path / "save.json.unreadable"), "first");
    EXPECT_EQ(OnDisk(Folder.Path / "save.json.unreadable-2"), "second");
    EXPECT_EQ(OnDisk(Folder.Path / "save.json"), "third");

    // One still at its name, which the latest slot allows, as a kill or a cut before it was moved leaves it: the next
    // start moves it aside before it writes the record.
    files.Replace("a.json", Record("1"));
    ASSERT_TRUE(files.Commit());
    Put(Folder.Path / "a.json", "{");
    files.System.Rename = [](auto...) { return Refuse(); };
    EXPECT_EQ(ValueOf(files, "a.json"), "1");
    files.Replace("a.json", Record("2"));
    EXPECT_FALSE(files.Commit());
    Files.reset();
    EXPECT_EQ(ValueOf(Open(), "a.json"), "2");
    EXPECT_EQ(OnDisk(Folder.Path / "a.json.unreadable"), "{");
}

TEST_F(DataFolderTest, AFolderReplacedOrDeletedUnderTheGameIsNeverWrittenInto) {
    for (const bool isReplaced : {true, false}) {
        SCOPED_TRACE(isReplaced);
        const TempFolder moved;
        fs::remove(moved.Path);
        DataFolder& files = Open();
        files.Replace("a.json", Record("1"));
        ASSERT_TRUE(files.Commit());

        fs::rename(Folder.Path, moved.Path);
        if (isReplaced)
            fs::create_directory(Folder.Path);
        files.Replace("a.json", Record("2"));
        EXPECT_FALSE(files.Commit());
        EXPECT_EQ(files.Health(), SaveHealth::FolderGone);
        files.Append("analytics/events.jsonl", "{}", 1000, "analytics/events.old.jsonl");
        EXPECT_EQ(ValueOf(files, "a.json"), "2");

        EXPECT_EQ(OnDisk(moved.Path / "a.json"), Record("1"));
        EXPECT_FALSE(fs::exists(moved.Path / "analytics"));
        EXPECT_EQ(fs::exists(Folder.Path), isReplaced);
        if (isReplaced)
            EXPECT_TRUE(fs::is_empty(Folder.Path));
        Files.reset();
        EXPECT_EQ(OnDisk(moved.Path / "a.json"), Record("1")) << "nor at the end";
        fs::remove_all(Folder.Path);
        fs::rename(moved.Path, Folder.Path);
    }
    EXPECT_EQ(Logged.Count("was moved or deleted"), 2);
}

TEST_F(DataFolderTest, AFolderMovedBackToItsPathIsWrittenAgain) {
    const TempFolder moved;
    fs::remove(moved.Path);
    DataFolder& files = Open();
    files.Replace("a.json", Record("1"));
    ASSERT_TRUE(files.Commit());
    fs::rename(Folder.Path, moved.Path);
    files.Replace("a.json", Record("2"));
    EXPECT_FALSE(files.Commit());
    EXPECT_FALSE(files.Commit());
    EXPECT_EQ(files.Health(), SaveHealth::FolderGone);

    fs::rename(moved.Path, Folder.Path);
    files.Replace("b.json", Record("2"));
    EXPECT_TRUE(files.Commit());
    EXPECT_EQ(files.Health(), SaveHealth::Works);
    EXPECT_EQ(OnDisk(Folder.Path / "a.json"), Record("2"));
    EXPECT_EQ(OnDisk(Folder.Path / "backup/b.json"), Record("2"));
    files.Append("analytics/events.jsonl", "{}", 1000, "analytics/events.old.jsonl");
    EXPECT_TRUE(fs::exists(Folder.Path / "analytics/events.jsonl"));
    EXPECT_EQ(Logged.Count("was moved or deleted"), 1);
    EXPECT_EQ(Logged.Count("Progress is saved again"), 1);
}

TEST_F(DataFolderTest, RefusesAFolderThatIsTakenOrCannotBeMade) {
    Open().Replace("file", "");
    Files->Commit();
    EXPECT_THAT([&] { DataFolder{Folder.Path}; }, ThrowsMessage<DataFolderError>(HasSubstr("already running")));
    EXPECT_THAT([&] { DataFolder{Folder.Path / "file/saves"}; },
                ThrowsMessage<DataFolderError>(HasSubstr("cannot write")));
}

class PreferencesTest : public EngineTest {
protected:
    static DataFolder& Files() { return DataFolder::Instance(); }
};

TEST_F(PreferencesTest, AreCommittedAtTheEndOfTheFrameAndKeptPendingWhileTheDiskFails) {
    Preferences::SetInt("level", 3);
    Step();
    EXPECT_THAT(OnDisk(Folder.Path / Preferences::FileName).value(), HasSubstr("\"level\": 3"));

    Files().System.Create = [](auto...) { return Refuse(); };
    Preferences::SetString("name", "Zoë");
    Step(5);
    EXPECT_EQ(Files().Health(), SaveHealth::DiskFull);
    EXPECT_THAT(OnDisk(Folder.Path / Preferences::FileName).value(), testing::Not(HasSubstr("Zoë")));
    Files().System.Create = [](int at, const char* name) {
        return openat(at, name, O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    };
    Start();
    EXPECT_EQ(Preferences::GetInt("level"), 3);
    EXPECT_EQ(Preferences::GetString("name"), "Zoë");
    EXPECT_EQ(Preferences::GetInt("name", -1), -1);
}

TEST_F(PreferencesTest, AValueOfAKindTheyDoNotHoldIsMissingForItsKeyAlone) {
    TheRuntime.reset();
    Put(Folder.Path / Preferences::FileName,
        R"({"a": 1, "b": 0.5, "c": 2147483648, "d": {"x": 1}, "e": [1], "f": null, "g": true, "h": "text",
            "i": -2147483648, "j": 18446744073709551615, "k": 1e99})");
    Start();
    EXPECT_EQ(Preferences::GetInt("a"), 1);
    EXPECT_EQ(Preferences::GetString("h"), "text");
    EXPECT_EQ(Preferences::GetInt("i"), INT_MIN);
    for (const char* key : {"b", "c", "d", "e", "f", "g", "j", "k"})
        EXPECT_FALSE(Preferences::Has(key)) << key;
    EXPECT_FALSE(fs::exists(Folder.Path / "preferences.json.unreadable"));

    // Where the last good copy holds a value for such a key, that is the one read.
    Preferences::SetInt("b", 7);
    Step();
    TheRuntime.reset();
    Put(Folder.Path / Preferences::FileName, R"({"a": 2, "b": null})");
    Start();
    EXPECT_EQ(Preferences::GetInt("a"), 2);
    EXPECT_EQ(Preferences::GetInt("b"), 7);
}

TEST_F(PreferencesTest, AValueOfTheOtherKindTakesTheLastGoodCopysOrReadsAsMissing) {
    Preferences::SetInt("Experience", 13900);
    Preferences::SetString("Nickname", "Zoë");
    Preferences::SetString("Pending", "536976");
    Preferences::SetInt("Level", 4);
    Step();
    TheRuntime.reset();
    Put(Folder.Path / Preferences::FileName,
        R"({"Experience": "13900", "Nickname": 12, "Pending": "536 976", "Level": "4", "Sound": "1", "Music": 1})");
    Start();
    Preferences::Expect("Experience", Preferences::Kind::Int);
    Preferences::Expect("Nickname", Preferences::Kind::Text);
    Preferences::Expect("Pending", Preferences::Kind::Amount);
    Preferences::Expect("Sound", Preferences::Kind::Int);
    Preferences::Expect("Music", Preferences::Kind::Int);
    EXPECT_EQ(Preferences::GetInt("Experience"), 13900);
    EXPECT_EQ(Preferences::GetString("Nickname"), "Zoë");
    EXPECT_EQ(Preferences::GetString("Pending"), "536976");
    EXPECT_FALSE(Preferences::Has("Sound")) << "no copy holds a number for it";
    EXPECT_EQ(Preferences::GetInt("Music"), 1);
    EXPECT_EQ(Logged.Count("The preference Sound held a value of another kind and reads as missing"), 1);

    // An undeclared key takes the copy's value once it is read as that kind, even after commits that replaced the
    // copy; one that no copy helps keeps its value, and says so once.
    Step();
    EXPECT_EQ(Preferences::GetInt("Level", -1), 4);
    Preferences::SetString("Name", "Ada");
    EXPECT_EQ(Preferences::GetInt("Name", -1), -1);
    EXPECT_EQ(Preferences::GetInt("Name", -1), -1);
    EXPECT_EQ(Preferences::GetString("Name"), "Ada");
    EXPECT_EQ(Logged.Count("The preference Name is read as another kind"), 1);
    Step();
    TheRuntime.reset();
    Start();
    EXPECT_EQ(Preferences::GetInt("Experience"), 13900);
    EXPECT_EQ(Preferences::GetInt("Level"), 4);
    EXPECT_FALSE(Preferences::Has("Sound"));
}

TEST_F(PreferencesTest, AFileThatIsNoObjectIsSetAsideAndItsLastGoodCopyRead) {
    Preferences::SetInt("level", 4);
    Step();
    TheRuntime.reset();
    Put(Folder.Path / Preferences::FileName, R"({"level": 4, "name)");
    Start();
    EXPECT_EQ(Preferences::GetInt("level"), 4);

    TheRuntime.reset();
    fs::remove_all(Folder.Path / "backup");
    Put(Folder.Path / Preferences::FileName, "[1, 2]");
    Start();
    EXPECT_FALSE(Preferences::Has("level"));
    EXPECT_EQ(OnDisk(Folder.Path / "preferences.json.unreadable-2"), "[1, 2]");
}

} // namespace QuorvexGames::Testing
