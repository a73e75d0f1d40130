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
#include "stress/FileCalls.h"
#include "stress/Progress.h"
#include "stress/Saves.h"

#include <nlohmann/json.hpp>
#include <sys/mman.h>

#include <atomic>
#include <csignal>
#include <fstream>
#include <sstream>
#include <thread>

namespace QuorvexGames::Stress {

using namespace Valdrune;

namespace {

constexpr int KillsOfOneSave = 20;
constexpr int LongestLife = 2500; ///< Frames.
constexpr int FramesAtRisk = 1;   ///< A record is written on the frame after its change.

/// What a player would miss, from four files. A number is its own hash.
using Snapshot = std::array<std::size_t, 11>;
constexpr const char* SnapshotNames[] = {"cash", "gems", "talent points", "experience", "parts bought", "income",
                                         "gun",  "top",  "bottom",        "matches",    "boosters"};

Snapshot TakeSnapshot() {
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
        Snapshot State;
    };

    std::array<Entry, 256> Recent;
    std::size_t Count = 0;
    std::atomic<int> Frames = 0; ///< That have ended.

    void Note() { Recent[Count++ % Recent.size()] = {Frames, TakeSnapshot()}; }
};

void Play(const std::filesystem::path& folder, std::uint64_t seed, Diary& diary) {
    Drive::Driver game({.DataFolder = folder, .Seed = seed});
    FileCalls calls;
    calls.Allow = [&](std::string_view call) {
        if ((call == "rename" || call == "write at") && DataManager::TryInstance())
            diary.Note();
        return true;
    };
    game.AfterFrame = [&] {
        diary.Note();
        ++diary.Frames;
        calls.Install(); // Anew after each frame, since the monkey may have restarted the game.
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
    const Snapshot saved = TakeSnapshot();
    for (std::size_t fact = 0; fact < saved.size(); ++fact) {
        const auto holdsIt = [&](const Diary::Entry& entry) {
            return entry.Frame >= diary.Frames - 1 - FramesAtRisk && entry.State[fact] == saved[fact];
        };
        if (std::ranges::none_of(diary.Recent, holdsIt))
            Fail("the saved {} is not that of the last frames", SnapshotNames[fact]);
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

/// An action of the player that changes several files: the steps that lead to it, and its own.
struct Action {
    const char* Name;
    void (*Prepare)(Drive::Driver& game);
    void (*Act)(Drive::Driver& game);
    /// The facts that a random draw sets, which may come out otherwise when the action is finished after a restart.
    std::initializer_list<const char*> Drawn = {};
};

/// From an advanced save whose battle pass has items to claim, boosters and skins among them.
constexpr Action Actions[] = {
    {"Claim All",
     [](Drive::Driver& game) {
         game.Tap("OpenBattlePass");
         game.Until("ClaimAll", 60);
         game.Wait(1);
     },
     [](Drive::Driver& game) {
         game.Tap("ClaimAll");
         game.Wait(2);
     }},
    {"a part bought", [](Drive::Driver& game) { game.Wait(1); },
     [](Drive::Driver& game) {
         game.Tap("BuyPart");
         game.Wait(1);
     }},
    {"a shop purchase",
     [](Drive::Driver& game) {
         ClaimTheBattlePass(game); // Which opens the shop.
         game.Tap("ShopTab/Open");
         game.Wait(1);
         game.Tap("starterpack/Buy");
         game.Until("ConfirmPurchase");
     },
     [](Drive::Driver& game) {
         game.Tap("ConfirmPurchase");
         game.Wait(2);
     },
     // The store hands an unfinished purchase back at the next start, and the pack's boosters are drawn anew.
     {"booster types"}},
};

/// Between the two processes of one kill.
struct CallCount {
    int KillBefore = INT_MAX; ///< Of the action's calls, counted from 1.
    std::atomic<int> Calls = 0;
};

/// Plays up to the action and through it, counting the calls that change files from its first step on. It dies by
/// SIGKILL just before the call that the count names.
void PlayTheAction(const std::filesystem::path& folder, std::uint64_t seed, const Action& action, CallCount& count) {
    Drive::Driver game({.DataFolder = folder, .Seed = seed});
    FileCalls calls;
    bool isCounting = false;
    calls.Allow = [&](std::string_view call) {
        if (isCounting && call != "open" && ++count.Calls >= count.KillBefore)
            raise(SIGKILL);
        return true;
    };
    game.AfterFrame = [&] { calls.Install(); };
    game.Start();
    calls.Install();
    Stress::StopTheIncomeByItself();
    game.GoHome();
    action.Prepare(game);
    isCounting = true;
    action.Act(game);
    game.Quit();
}

/// Kills the action once at each of its calls, and restarts after each: the progress must be all from before the
/// action or all from after it. Answers the number of kills and prints the first that it was not.
std::pair<int, int> KillAtEachCall(const Action& action, const std::filesystem::path& source, std::uint64_t seed,
                                   CallCount& count) {
    const TempFolder finished;
    std::filesystem::copy(source, finished.Path, std::filesystem::copy_options::recursive);
    if (!Child([&] { PlayTheAction(finished.Path, seed, action, *new (&count) CallCount); }).Succeeded())
        Fail("{} could not be played", action.Name);
    const int calls = count.Calls;
    const Stress::Progress after = Stress::ProgressAfterRestart(finished.Path, action.Name);

    const std::set<std::string> drawn(action.Drawn.begin(), action.Drawn.end());
    const auto isLike = [&](const Stress::Progress& one, const Stress::Progress& other) {
        return Stress::Differences(one, other, drawn).empty();
    };
    Stress::Progress before;
    std::vector<int> torn;
    for (int call = 1; call <= calls; ++call) {
        const TempFolder folder;
        std::filesystem::copy(source, folder.Path, std::filesystem::copy_options::recursive);
        new (&count) CallCount{.KillBefore = call};
        if (Child([&] { PlayTheAction(folder.Path, seed, action, count); }).Succeeded())
            Fail("{} made only {} of its {} calls the second time", action.Name, count.Calls.load(), calls);
        const std::string what =
            fmt::format("a kill before call {} of {} of {} (seed {})", call, calls, action.Name, seed);
        const Stress::Progress seen = Stress::ProgressAfterRestart(folder.Path, what);
        if (call == 1 && (before = seen, isLike(before, after)))
            Fail("{} changed nothing that a player would see", action.Name);
        if (isLike(seen, before) || isLike(seen, after))
            continue;
        if (torn.empty())
            fmt::print(stderr,
                       "After {}, the progress is neither that from before nor that from after it:\n"
                       "from before\n{}from after\n{}",
                       what, Stress::Differences(before, seen, drawn), Stress::Differences(after, seen, drawn));
        torn.push_back(call);
    }
    fmt::print("seed {}, {}: {} kills, one before each call that changes a file; what it changes:\n{}", seed,
               action.Name, calls, Stress::Differences(before, after));
    if (!torn.empty())
        fmt::print(stderr, "seed {}, {}: {} of its kills left it half done, before calls {}\n", seed, action.Name,
                   torn.size(), fmt::join(torn, " "));
    return {calls, int(torn.size())};
}

void KillAtTheCallsOfActions(std::uint64_t seed, std::string_view filter) {
    void* shared = mmap(nullptr, sizeof(CallCount), PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0);
    if (shared == MAP_FAILED)
        Fail("cannot share memory");
    const TempFolder source;
    // Of the advanced players, those with cash to spend.
    constexpr std::uint64_t Players[] = {0, 4, 6};
    WriteSaves(source.Path, AdvancedSaves(Players[seed % std::size(Players)]));
    int kills = 0, torn = 0, actions = 0;
    for (const Action& action : Actions)
        if (std::string_view(action.Name).find(filter) != std::string_view::npos) {
            const auto [calls, torns] = KillAtEachCall(action, source.Path, seed, *static_cast<CallCount*>(shared));
            kills += calls, torn += torns, ++actions;
        }
    munmap(shared, sizeof(CallCount));
    fmt::print("seed {}: {} kills at the calls of {} actions\n", seed, kills, actions);
    std::fflush(stdout);
    if (torn > 0)
        Fail("{} of those kills left an action half done", torn);
}

} // namespace

void RunKills(std::uint64_t seed, int kills, std::string_view actions) {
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
    KillAtTheCallsOfActions(seed, actions);
}

} // namespace QuorvexGames::Stress
