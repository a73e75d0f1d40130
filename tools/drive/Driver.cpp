/*
 * Runs the app headless on a clock that moves only when told to. Step is the heart of it: waiting,
 * polling and returning from Away all go through it, and it turns an exception the game logged
 * into a StepFailed. The app can be closed and started again within one Driver, with the wall
 * clock carried on.
 */
#include "drive/Driver.h"

#include "engine/input/Input.h"
#include "engine/render/Display.h"
#include "engine/scene/Scene.h"

namespace QuorvexGames::Drive {

Driver::Driver(RuntimeOptions options)
    : _options(std::move(options)), _monkey(_options.Seed), _listener([this](LogLevel level, std::string_view text) {
          // Keeps the first exception only, as later ones may just follow from it.
          if (level == LogLevel::Exception && !_exception)
              _exception = text;
      }) {
    _options.Headless = true;
    _options.WallClock = [this] { return WallNow; };
}

Driver::~Driver() = default;

void Driver::Start() {
    _options.CommitsWaitForDisk = !SavesInBackground;
    _app = std::make_unique<Valdrune::App>(_options);
    ThrowIfGameFailed();
}

void Driver::Quit() {
    _app.reset();
    _joystickOrigin.reset();
    ThrowIfGameFailed();
}

void Driver::Restart(double secondsClosed) {
    Quit();
    PassWallTime(secondsClosed);
    Start();
}

void Driver::Away(double seconds) {
    Input::ReleaseAll();
    _joystickOrigin.reset();
    Runtime::Instance().SetFocus(false);
    PassWallTime(seconds);
    Runtime::Instance().SetFocus(true);
    Step();
}

void Driver::Resize(IVec2 windowSize) {
    // Stored in the options too, so that a restart opens at the new size.
    Display::Instance().Resize(_options.WindowSize = windowSize);
    Step();
}

void Driver::Step(int frames) {
    for (int frame = 0; frame < frames; ++frame) {
        PassWallTime(FrameTime);
        Runtime::Instance().Frame(FrameTime);
        ThrowIfGameFailed();
        if (AfterFrame)
            AfterFrame();
        // The remaining frames then run in the new app.
        if (Runtime::Instance().PendingRequest() == Runtime::Request::Restart)
            Restart();
    }
}

void Driver::Wait(float seconds) {
    Step(RoundToInt(seconds / FrameTime));
}

void Driver::Until(std::string_view name, float seconds) {
    Until([&] { return IsOnScreen(name); }, seconds, fmt::format("{} on the screen", name));
}

void Driver::Until(const std::function<bool()>& condition, float seconds, std::string_view what) {
    // Tests before each step, so a condition already met costs no frame. Ten seconds allow 600
    // steps and a last test after them.
    for (int left = RoundToInt(seconds / FrameTime); !condition(); --left) {
        if (left <= 0)
            throw StepFailed(fmt::format("waited {} seconds for {}", seconds, what));
        Step();
    }
}

void Driver::AcceptConsent() {
    const auto acceptUntilLoaded = [this] {
        // This condition acts as it is polled, tapping whichever button shows before looking for
        // the loader.
        for (const char* button : {"AcceptAll", "Accept"})
            if (IsOnScreen(button))
                Tap(button);
        return !Scene::Instance().Find("SceneLoader");
    };
    Until(acceptUntilLoaded, 30, "the end of the consent flow");
}

void Driver::Shot(const std::filesystem::path& file) {
    Display::Instance().SaveScreenshot(file);
    ThrowIfGameFailed();
}

void Driver::PassWallTime(double seconds) {
    WallNow += std::chrono::duration_cast<WallTime::duration>(std::chrono::duration<double>(seconds));
}

void Driver::ThrowIfGameFailed() {
    // Cleared before throwing, so that the next call does not report the same failure again.
    if (const auto exception = std::exchange(_exception, std::nullopt))
        throw StepFailed("uncaught exception: " + *exception);
}

} // namespace QuorvexGames::Drive
