#pragma once

#include "engine/base/Event.h"
#include "engine/base/Math.h"
#include "engine/base/Random.h"
#include "engine/base/Single.h"
#include "engine/base/Time.h"
#include "engine/storage/SystemCalls.h"

#include <filesystem>

namespace QuorvexGames::Engine {

struct RuntimeOptions {
    std::filesystem::path DataFolder;
    std::filesystem::path AssetFolder; ///< Empty: the one beside the program.
    IVec2 WindowSize{540, 960};        ///< Pixels.
    std::uint64_t Seed = 1;
    bool Headless = true; ///< No window and no sound device; a frame is drawn only for a screenshot.
    std::function<WallTime()> WallClock = std::chrono::system_clock::now;
    /// Each commit waits until its batch is on the disk, so that the data folder depends only on what was played: for
    /// the tools and the tests. The game never waits for the disk but at quit.
    bool CommitsWaitForDisk = false;
    /// The calls that the data folder makes on its files, from the first read of its start on: tools put watching or
    /// failing ones here to see or stop a start where it stands.
    SystemCalls FileCalls = SystemCalls::OfTheSystem();
};

/// One running engine: it owns the subsystems and steps them through a frame. There is one at a time.
class Runtime final : public Single<Runtime> {
public:
    const RuntimeOptions Options;
    RandomGenerator Generator;
    int TargetFrameRate = 60;

    /// Raised after the focus, pause and quit hooks have run, just before the data folder commits what is pending.
    Event<> Suspending;

    explicit Runtime(RuntimeOptions options);
    ~Runtime();

    /// Runs one frame that is `realSeconds` long, and commits what it changed to the data folder.
    void Frame(float realSeconds);

    bool HasFocus() const { return _hasFocus; }
    /// Delivers the focus and pause hooks. Whoever runs the frames runs none while the focus is away.
    void SetFocus(bool hasFocus);

    /// Ask whoever runs the frames to end the game after this one, and to start it afresh.
    void RequestQuit() { _request = Request::Quit; }
    void RequestRestart() { _request = Request::Restart; }
    enum class Request { None, Quit, Restart };
    Request PendingRequest() const { return _request; }

    /// Delivers focus loss, pause and quit, writes what is pending and destroys every task and scene object. The
    /// destructor does it if nobody has; an owner of things that scene objects use calls it before it destroys them.
    void Shutdown();

private:
    struct Subsystems;

    void Suspend(bool waitForDisk);

    std::unique_ptr<Subsystems> _systems;
    Request _request = Request::None;
    bool _hasFocus = true;
    bool _isShutDown = false;
};

} // namespace QuorvexGames::Engine
