#pragma once

#include "engine/Runtime.h"
#include "engine/base/Log.h"
#include "engine/storage/TempFolder.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace QuorvexGames::Testing {

/// Records the log, and fails the test for every uncaught exception that the test did not take.
class LogCapture {
public:
    struct Line {
        LogLevel Level;
        std::string Text;
    };

    std::vector<Line> Lines;

    LogCapture();
    ~LogCapture();

    /// How many lines contain `text`.
    int Count(std::string_view text) const;
    /// Answers the lines of that level and forgets them.
    std::vector<std::string> Take(LogLevel level);

private:
    LogListener _listener;
};

/// A windowless engine on an empty data folder and a stepped clock.
class EngineTest : public testing::Test {
protected:
    static constexpr float FrameTime = 1.0f / 60;

    EngineTest() { Start(); }

    /// Quits the engine if it runs, and starts a new one on the same folder.
    void Start();
    void Step(int frames = 1);
    void StepSeconds(float seconds);

    TempFolder Folder;
    LogCapture Logged;
    WallTime WallNow = std::chrono::sys_days{std::chrono::year{2030} / 1 / 15} + std::chrono::hours{12};
    RuntimeOptions Options{
        .DataFolder = Folder.Path, .WallClock = [this] { return WallNow; }, .CommitsWaitForDisk = true};
    std::unique_ptr<Runtime> TheRuntime;
    Object Owner; ///< For the test's own subscriptions and tasks.
};

} // namespace QuorvexGames::Testing
