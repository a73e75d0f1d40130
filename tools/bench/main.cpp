#include "app/boot/CommandLine.h"
#include "core/bus/EventManager.h"
#include "drive/Driver.h"
#include "engine/base/Profiler.h"
#include "engine/render/Display.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Scene.h"
#include "engine/storage/TempFolder.h"
#include "match/GameManager.h"
#include "services/consent/UserConsentContext.h"

#include <charconv>
#include <fmt/ranges.h>
#include <fstream>
#include <malloc.h>
#include <numeric>
#include <span>
#include <unistd.h>

using namespace QuorvexGames;

namespace {

constexpr std::string_view Usage = R"([OPTION...] [FILE.png|memory [MATCHES]|simulation]
Times the game's start, the merge screen, the opening of the mode window and a battle of eight robots, and prints a
"name value" line for each figure. The last frame goes to FILE.png. With "memory" it goes on for some minutes, and
follows the memory over fifty matches (or MATCHES) after ten that fill the caches. With "simulation" it draws nothing,
for a profiler, and adds the costliest scopes of the battle; the state_hash is the same as with drawing.)";

/// The arena with the most to draw over a match: in a brawl all eight robots meet at the tower.
constexpr Valdrune::GameMode Mode = Valdrune::GameMode::ResourceBrawl;
constexpr std::string_view ArenaTemplate = "arenas/sweets";
/// Bots are levelled around the player: these levels give them flames and grenades.
constexpr std::string_view SavedPreferences =
    R"({"TutorialCompleted": 1, "PlayerBottom": 13, "PlayerTop": 13, "PlayerGun": 12})";
constexpr int GridCells = 15;
constexpr int TimedMergeFrames = 600, TimedFrames = 1800;
constexpr int OpeningFrames = 60;
constexpr int WarmingMatches = 10, WatchedMatches = 50;
constexpr int ReactionFrames = 6; ///< How often the player's finger moves.

/// Milliseconds on the wall, and of processor time over all threads.
struct Cost {
    double Wall, Processor;
};

template <class Work>
Cost Measure(Work work) {
    const auto start = std::chrono::steady_clock::now();
    const std::clock_t processorStart = std::clock();
    work();
    return {std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count(),
            1000.0 * double(std::clock() - processorStart) / CLOCKS_PER_SEC};
}

double Percentile(std::vector<double> values, std::size_t percent) {
    std::ranges::sort(values);
    return values[(values.size() - 1) * percent / 100];
}

/// What the program holds from the allocator, which unlike the resident size does not depend on when the system
/// takes pages back.
double HeapMegabytes() {
    const struct mallinfo2 info = mallinfo2();
    return double(info.uordblks + info.hblkhd) / (1 << 20);
}

double ResidentMegabytes() {
    std::size_t mapped = 0, resident = 0;
    std::ifstream("/proc/self/statm") >> mapped >> resident;
    return double(resident) * double(sysconf(_SC_PAGESIZE)) / (1 << 20);
}

/// Of every object's pose and of the game's generator: two runs that differ anywhere differ here.
std::uint64_t StateHash() {
    std::uint64_t hash = RandomGenerator(Random::Shared()).Next();
    for (std::vector<Transform*> open = Scene::Instance().Roots(); !open.empty();) {
        const Transform& transform = *open.back();
        open.pop_back();
        open.insert(open.end(), transform.Children().begin(), transform.Children().end());
        for (const float number : std::span(&transform.LocalToWorld()[0].x, 16))
            hash = (hash ^ std::bit_cast<std::uint32_t>(number)) * 0x100000001B3;
    }
    return hash;
}

/// Every cell holds a different part.
std::string FullGrid() {
    std::vector<std::string> cells;
    for (int cell = 0; cell < GridCells; ++cell)
        cells.push_back(fmt::format(R"({{"_partType":{},"_level":{}}})", 10 + cell % 3 * 10, 8 + cell / 3));
    return fmt::format(R"({{"Data":[{}]}})", fmt::join(cells, ","));
}

bool IsDrawing = true;

void Draw() {
    if (IsDrawing)
        Display::Instance().DrawFrame();
}

/// Every object in the scene, parked in pools or not.
std::ptrdiff_t SceneObjects() {
    std::ptrdiff_t count = 0;
    for (std::vector<Transform*> open = Scene::Instance().Roots(); !open.empty(); ++count) {
        const Transform& transform = *open.back();
        open.pop_back();
        open.insert(open.end(), transform.Children().begin(), transform.Children().end());
    }
    return count;
}

void TimeMergeScreen(Drive::Driver& game) {
    std::vector<double> frames;
    // The profiler, whose scopes cost some microseconds a frame, times the commits of the data folder among them.
    Profiler::Reset();
    Profiler::Enabled = true;
    Renderer::Statistics stats; // The most of each in any frame.
    for (int frame = 0; frame < TimedMergeFrames; ++frame) {
        frames.push_back(Measure([&] { game.Step(), Draw(); }).Wall);
        stats.Triangles = std::max(stats.Triangles, Renderer::Instance().Stats.Triangles);
        stats.DrawCalls = std::max(stats.DrawCalls, Renderer::Instance().Stats.DrawCalls);
    }
    Profiler::Enabled = false;
    fmt::print("merge_frame_ms_p50 {:.2f}\nmerge_frame_ms_p99 {:.2f}\n", Percentile(frames, 50),
               Percentile(frames, 99));
    fmt::print("merge_triangles {}\nmerge_draw_calls {}\n", stats.Triangles, stats.DrawCalls);
    const Profiler::Total& commits = Profiler::Marker("DataFolder.WriteBatch");
    fmt::print("merge_commits {}\nmerge_commit_ms_mean {:.3f}\n", commits.Calls,
               commits.Calls ? commits.Milliseconds / double(commits.Calls) : 0.0);
    Profiler::Reset();
}

/// The slowest frame of the mode window's opening, the first time and the next, after a match. The tap's frames count
/// as one.
void TimeModeWindow(Drive::Driver& game) {
    std::vector<double> slowest;
    for (int opening = 0; opening < 2; ++opening) {
        slowest.push_back(Measure([&] { game.Tap("LowerButtons/Battle"); }).Wall);
        for (int frame = 0; frame < OpeningFrames; ++frame)
            slowest.back() = std::max(slowest.back(), Measure([&] { game.Step(), Draw(); }).Wall);
        game.GoHome();
    }
    fmt::print("modes_open_ms_first {:.1f}\nmodes_open_ms_again {:.1f}\n", slowest[0], slowest[1]);
}

void PrintProfile() {
    for (const Profiler::Total& total : Profiler::Report())
        fmt::print("profile_ms {:.1f} {} ({} calls)\n", total.Milliseconds, total.Name, total.Calls);
}

/// What is held at one moment, to compare with another.
struct Holdings {
    double Resident, Heap;
    std::ptrdiff_t Objects;

    static Holdings Now() { return {ResidentMegabytes(), HeapMegabytes(), SceneObjects()}; }
};

/// Whole matches from the merge screen and the way home from them, with a frame drawn every few seconds. The first ones
/// fill the pools and the caches, and do not count. The pools keep as many of each robot part, projectile and effect
/// as a match has needed at once, so they still grow a little when a rarer mix of robots meets: the growth over the
/// later half shows whether that settles. The heap in use and the count of scene objects, unlike the resident size,
/// do not depend on when the system takes pages back.
void WatchMemory(Drive::Driver& game, int watched) {
    Holdings before{}, halfway{};
    int moments = 0;
    for (int match = 0; match < WarmingMatches + watched; ++match) {
        if (match == WarmingMatches)
            before = Holdings::Now();
        if (match == WarmingMatches + watched / 2)
            halfway = Holdings::Now();
        Valdrune::GameManager::Instance().SetGameMode(Mode, Template<Valdrune::Arena>::Named(ArenaTemplate));
        game.Fight([&] {
            if (++moments % 50 == 0)
                Display::Instance().DrawFrame();
        });
        Valdrune::EventManager::Instance().Event(Valdrune::Message::Home);
        game.Wait(5);
        Display::Instance().DrawFrame();
    }
    const Holdings after = Holdings::Now();
    fmt::print("matches_rss_mb {:.1f}\nmatches_rss_growth_mb {:.1f}\n", after.Resident,
               after.Resident - before.Resident);
    fmt::print("matches_heap_mb {:.1f}\nmatches_heap_growth_mb {:.2f}\nmatches_heap_growth_late_half_mb {:.2f}\n",
               after.Heap, after.Heap - before.Heap, after.Heap - halfway.Heap);
    fmt::print("matches_objects {}\nmatches_objects_growth {}\nmatches_objects_growth_late_half {}\n", after.Objects,
               after.Objects - before.Objects, after.Objects - halfway.Objects);
}

void Run(const Valdrune::CommandLine& line) {
    const bool watchesMemory = !line.Operands.empty() && line.Operands[0] == "memory";
    if (line.Operands.size() > (watchesMemory ? 2 : 1))
        Fail("unexpected argument {} (try --help)", line.Operands.back());
    int watched = WatchedMatches;
    if (line.Operands.size() == 2) {
        const std::string& count = line.Operands[1];
        const auto [end, error] = std::from_chars(count.data(), count.data() + count.size(), watched);
        if (error != std::errc() || end != count.data() + count.size() || watched < 1)
            Fail("not a number of matches: {}", count);
    }
    const TempFolder scratch;
    std::ofstream(scratch.Path / "preferences.json") << SavedPreferences;
    std::ofstream(scratch.Path / "MergeGridStateData.json") << FullGrid();
    IsDrawing = line.Operands.empty() || line.Operands[0] != "simulation";
    std::optional<Drive::Driver> game;
    const auto step = [&] { game->Step(); };
    const auto draw = [] { Draw(); };

    const Cost start = Measure([&] {
        game.emplace(
            RuntimeOptions{.DataFolder = scratch.Path, .WindowSize = line.Size, .Seed = line.Seed.value_or(1)});
        game->SavesInBackground = true; // As the game does: what a frame pays is the hand-over of its batch.
        game->Start();
        Common::Consent::UserConsentContext::SetGdprConsent(true);
        game->Until("BuyPart");
        draw();
    });
    TimeMergeScreen(*game);

    Valdrune::GameManager& match = Valdrune::GameManager::Instance();
    const Cost matchStart = Measure([&] {
        match.SetGameMode(Mode, Template<Valdrune::Arena>::Named(ArenaTemplate));
        step(), draw();
    });
    while (!match.IsGameplay)
        step(), draw();

    const double residentBefore = ResidentMegabytes();
    Profiler::Enabled = !IsDrawing;
    std::vector<double> simulation, frames, processor;
    Renderer::Statistics stats; // The most of each in any frame.
    for (int frame = 0; frame < TimedFrames; ++frame) {
        if (frame % ReactionFrames == 0)
            game->SteerAsPlayer();
        const Cost stepping = Measure(step), drawing = Measure(draw);
        simulation.push_back(stepping.Wall);
        frames.push_back(stepping.Wall + drawing.Wall);
        processor.push_back(stepping.Processor + drawing.Processor);
        for (const auto count : {&Renderer::Statistics::Triangles, &Renderer::Statistics::DrawCalls,
                                 &Renderer::Statistics::ShadowTriangles, &Renderer::Statistics::ShadowDrawCalls})
            stats.*count = std::max(stats.*count, Renderer::Instance().Stats.*count);
    }
    if (!match.IsGameplay)
        Fail("the battle ended before the measurement did");

    fmt::print("start_ms {:.0f}\nmatch_start_ms {:.0f}\n", start.Wall, matchStart.Wall);
    fmt::print("sim_ms_mean {:.3f}\n", std::reduce(simulation.begin(), simulation.end()) / TimedFrames);
    fmt::print("frame_ms_p50 {:.2f}\nframe_ms_p99 {:.2f}\n", Percentile(frames, 50), Percentile(frames, 99));
    fmt::print("frame_cpu_ms_p50 {:.2f}\nframe_cpu_ms_p99 {:.2f}\n", Percentile(processor, 50),
               Percentile(processor, 99));
    fmt::print("triangles {}\ndraw_calls {}\n", stats.Triangles, stats.DrawCalls);
    fmt::print("shadow_triangles {}\nshadow_draw_calls {}\n", stats.ShadowTriangles, stats.ShadowDrawCalls);
    fmt::print("rss_mb {:.1f}\nrss_growth_mb {:.1f}\n", ResidentMegabytes(), ResidentMegabytes() - residentBefore);
    fmt::print("state_hash {:016x}\n", StateHash());
    if (!IsDrawing)
        return PrintProfile();
    game->GoHome();
    TimeModeWindow(*game);
    if (line.Operands.empty())
        return;
    if (watchesMemory)
        WatchMemory(*game, watched);
    else
        Display::Instance().SaveScreenshot(line.Operands[0]);
}

} // namespace

int main(int argc, char** argv) {
    return Valdrune::RunProgram("valdrune-bench", Usage, argc, argv, Run);
}
