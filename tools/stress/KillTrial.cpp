#include "stress/Trials.h"

#include "app/boot/SaveRecords.h"
#include "boosters/inventory/BoostersCache.h"
#include "data/DataManager.h"
#include "data/GameDataContainer.h"
#include "data/currencies/Treasury.h"
#include "drive/Driver.h"
#include "engine/storage/DataFolder.h"
#include "engine/storage/TempFolder.h"
#include "match/GameManager.h"
#include "stress/Child.h"
#include "stress/Saves.h"

#include <fcntl.h>
#include <nlohmann/json.hpp>
#include <stdio.h>
#include <sys/mman.h>

#include <atomic>
#include <thread>

namespace QuorvexGames::Stress {

using namespace Valdrune;

namespace {

constexpr int KillsOfOneSave = 20;
constexpr int LongestLife = 2500; ///< Frames.
constexpr int FramesAtRisk = 1;   ///< A record is written on the frame after its change.

/// What a player would miss, from four files. A number is its own hash.
using Progress = std::array<std::size_t, 11>;
constexpr const char* ProgressNames[] = {"cash", "gems", "talent points", "experience", "parts bought", "income",
                                         "gun",  "top",  "bottom",        "matches",    "boosters"};

Progress CurrentProgress() {
    DataManager& data = DataManager::Instance();
    const auto balance = [&](MoneyType currency) {
        return std::hash<std::string>()(data.GetTreasury().Get(currency).ToString());
    };
    const auto number = [](int value) { return std::size_t(value); };
    std::size_t boosters = 0;
    for (const BoosterStash* stash : data.Get<BoostersCache>()->GetEntries())
        boosters += stash->Amount();
    return {balance(MoneyType::Cash),
            balance(MoneyType::Gems),
            balance(MoneyType::TalentPoints),
            number(data.Experience),
            number(data.BuyPartLevel),
            number(data.IncomeLevel),
            number(data.PlayerGun),
            number(data.PlayerTop),
            number(data.PlayerBottom),
            data.Get<GameDataContainer>()->PlayedMatches(),
            boosters};
}

/// The player's progress after each frame and before each write, in memory that outlives the playing process.
struct Diary {
    struct Entry {
        int Frame = INT_MIN;
        Progress State;
    };

    std::array<Entry, 256> Recent;
    std::size_t Count = 0;
    std::atomic<int> Frames = 0; ///< That have ended.

    void Note() { Recent[Count++ % Recent.size()] = {Frames, CurrentProgress()}; }
};

void Play(const std::filesystem::path& folder, std::uint64_t seed, Diary& diary) {
    Drive::Driver game({.DataFolder = folder, .Seed = seed});
    game.AfterFrame = [&] {
        diary.Note();
        ++diary.Frames;
        // Anew after each frame, since the monkey may have restarted the game.
        DataFolder::Instance().System.Rename = [&](int at, const char* from, const char* to) {
            if (DataManager::TryInstance())
                diary.Note();
            return renameat(at, from, at, to);
        };
    };
    game.Start();
    for (;;) {
        game.Monkey(20);
        if (GameManager* manager = GameManager::TryInstance())
            manager->DebugMatchTime = 6;
    }
}

/// Reads the files as the game does, but without starting it, which would change them.
void CheckFiles(const std::filesystem::path& folder, const Diary& diary) {
    for (const auto& [name, content] : ReadSaves(folder))
        if (!nlohmann::json::accept(content))
            Fail("{} is damaged: {}", name, content);
    const Runtime runtime({.DataFolder = folder});
    DataManager data;
    RegisterSaveRecords(data);
    const Progress saved = CurrentProgress();
    for (std::size_t fact = 0; fact < saved.size(); ++fact) {
        const auto holdsIt = [&](const Diary::Entry& entry) {
            return entry.Frame >= diary.Frames - 1 - FramesAtRisk && entry.State[fact] == saved[fact];
        };
        if (std::ranges::none_of(diary.Recent, holdsIt))
            Fail("the saved {} is not that of the last frames", ProgressNames[fact]);
    }
}

void StartAgain(const std::filesystem::path& folder) {
    const TempFolder copy; // The next life begins from the files as the kill left them.
    std::filesystem::copy(folder, copy.Path, std::filesystem::copy_options::recursive);
    Drive::Driver game({.DataFolder = copy.Path});
    game.Start();
    game.GoHome();
    game.Quit();
    for (const auto& entry : std::filesystem::directory_iterator(copy.Path))
        if (entry.path().extension() == ".unreadable")
            Fail("the game refused {}", entry.path().stem().string());
}

} // namespace

void RunKills(std::uint64_t seed, int kills) {
    using namespace std::chrono_literals;
    setenv("LC_ALL", "en_US.UTF-8", 1);
    void* shared = mmap(nullptr, sizeof(Diary), PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0);
    if (shared == MAP_FAILED)
        Fail("cannot share memory");

    RandomGenerator random(seed);
    std::optional<TempFolder> folder;
    int frames = 0, duringWrites = 0;
    for (int kill = 0; kill < kills; ++kill) {
        if (kill % KillsOfOneSave == 0) {
            folder.emplace();
            if (const std::uint64_t save = seed + kill / KillsOfOneSave; save % 2 == 0)
                WriteSaves(folder->Path, AdvancedSaves(save));
        }
        const auto isWriting = [&] {
            return std::ranges::any_of(std::filesystem::directory_iterator(folder->Path),
                                       [](const auto& entry) { return entry.path().extension() == ".tmp"; });
        };
        const bool hasLeftovers = isWriting();

        Diary& diary = *new (shared) Diary;
        Child player([&, life = random.Next()] { Play(folder->Path, life, diary); });
        for (const int last = random.Range(1, LongestLife); diary.Frames < last && player.IsRunning();)
            std::this_thread::sleep_for(500us);
        // By chance alone few would fall into a write, so every other kill waits a while for one.
        for (const int last = diary.Frames + 600; kill % 2 == 1 && diary.Frames < last && player.IsRunning();)
            if (isWriting())
                break;
        if (!player.IsRunning())
            Fail("the game ended by itself before kill {}", kill + 1);
        player.Kill();
        frames += diary.Frames;
        duringWrites += !hasLeftovers && isWriting();

        const auto check = [&] {
            CheckFiles(folder->Path, diary);
            StartAgain(folder->Path);
        };
        if (!Child(check).Succeeded())
            Fail("the game did not stand kill {}, in frame {}", kill + 1, diary.Frames.load());
    }
    munmap(shared, sizeof(Diary));
    fmt::print("seed {}: {} kills in {} frames, {} of them during a write\n", seed, kills, frames, duringWrites);
}

} // namespace QuorvexGames::Stress
