#include "app/boot/CommandLine.h"
#include "bench/TestScene.h"
#include "engine/Runtime.h"
#include "engine/render/Display.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Scene.h"
#include "engine/storage/TempFolder.h"

#include <fstream>
#include <numeric>
#include <span>
#include <unistd.h>

using namespace QuorvexGames;

namespace {

constexpr std::string_view Usage = R"([OPTION...] [FILE.png]
Times the engine on a full scene and prints a "name value" line for each figure. The last frame goes to FILE.png.)";

constexpr float FrameTime = 1.0f / 60;
constexpr int WarmUpFrames = 120, TimedFrames = 600;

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

void Run(const Valdrune::CommandLine& line) {
    if (line.Operands.size() > 1)
        Fail("unexpected argument {} (try --help)", line.Operands[1]);
    const TempFolder scratch;
    std::optional<Runtime> runtime;
    const auto step = [&] { runtime->Frame(FrameTime); };
    const auto draw = [] { Display::Instance().DrawFrame(); };

    const Cost start = Measure([&] {
        runtime.emplace(
            RuntimeOptions{.DataFolder = scratch.Path, .WindowSize = line.Size, .Seed = line.Seed.value_or(1)});
        Bench::BuildTestScene();
        step();
        draw();
    });
    for (int frame = 0; frame < WarmUpFrames; ++frame)
        step(), draw();

    const double residentBefore = ResidentMegabytes();
    std::vector<double> simulation, frames, processor;
    for (int frame = 0; frame < TimedFrames; ++frame) {
        const Cost stepping = Measure(step), drawing = Measure(draw);
        simulation.push_back(stepping.Wall);
        frames.push_back(stepping.Wall + drawing.Wall);
        processor.push_back(stepping.Processor + drawing.Processor);
    }

    const Renderer::Statistics& stats = Renderer::Instance().Stats;
    fmt::print("start_ms {:.0f}\n", start.Wall);
    fmt::print("sim_ms_mean {:.3f}\n", std::reduce(simulation.begin(), simulation.end()) / TimedFrames);
    fmt::print("frame_ms_p50 {:.2f}\nframe_ms_p99 {:.2f}\n", Percentile(frames, 50), Percentile(frames, 99));
    fmt::print("frame_cpu_ms_p50 {:.2f}\n", Percentile(processor, 50));
    fmt::print("triangles {}\ndraw_calls {}\n", stats.Triangles, stats.DrawCalls);
    fmt::print("shadow_triangles {}\nshadow_draw_calls {}\n", stats.ShadowTriangles, stats.ShadowDrawCalls);
    fmt::print("rss_mb {:.1f}\nrss_growth_mb {:.1f}\n", ResidentMegabytes(), ResidentMegabytes() - residentBefore);
    fmt::print("state_hash {:016x}\n", StateHash());
    if (!line.Operands.empty())
        Display::Instance().SaveScreenshot(line.Operands[0]);
}

} // namespace

int main(int argc, char** argv) {
    return Valdrune::RunProgram("valdrune-bench", Usage, argc, argv, Run);
}
