/*
 * Runs an engine without a window one frame at a time and keeps its log. A step moves the wall
 * clock first and then runs the frame, so code inside a frame reads the time already advanced.
 */
#include "support/engine/EngineTest.h"

namespace QuorvexGames::Testing {

LogCapture::LogCapture()
    : _listener([this](LogLevel level, std::string_view text) { Lines.push_back({level, std::string(text)}); }) {}

LogCapture::~LogCapture() {
    // A test that expects an exception has to take it before this point.
    for (const std::string& text : Take(LogLevel::Exception))
        ADD_FAILURE() << "Uncaught exception: " << text;
}

int LogCapture::Count(std::string_view text) const {
    return int(std::ranges::count_if(Lines, [&](const Line& line) { return line.Text.find(text) != text.npos; }));
}

std::vector<std::string> LogCapture::Take(LogLevel level) {
    std::vector<std::string> taken;
    std::erase_if(Lines, [&](const Line& line) {
        if (line.Level == level)
            taken.push_back(line.Text);
        return line.Level == level;
    });
    return taken;
}

void EngineTest::Start() {
    // The old engine has to be gone before the new one is constructed; assigning alone would build
    // the new one first.
    TheRuntime.reset();
    TheRuntime = std::make_unique<Runtime>(Options);
}

void EngineTest::Step(int frames) {
    for (int i = 0; i < frames; ++i) {
        WallNow += std::chrono::duration_cast<WallTime::duration>(std::chrono::duration<double>(FrameTime));
        TheRuntime->Frame(FrameTime);
    }
}

void EngineTest::StepSeconds(float seconds) {
    // Rounded because FrameTime is not exact in binary: 0.5 seconds gives 30 frames.
    Step(RoundToInt(seconds / FrameTime));
}

} // namespace QuorvexGames::Testing
