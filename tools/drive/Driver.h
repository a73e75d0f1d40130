#pragma once

#include "app/App.h"
#include "engine/base/Log.h"

#include <optional>

namespace QuorvexGames::Drive {

/// A step could not be carried out, or the game logged an uncaught exception during it.
class StepFailed final : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// Plays the real game without a window, on a stepped clock, by touches and keys alone.
///
/// A `name` is an object's name, the end of its path ("Settings/Close"), or a visible text in double quotes. Points are
/// screen pixels from the lower left corner.
class Driver {
public:
    static constexpr float FrameTime = 1.0f / 60;

    /// It moves with the frames, and starts on a fixed day so that one seed and one script give one result.
    WallTime WallNow = std::chrono::sys_days{std::chrono::year{2030} / 1 / 15} + std::chrono::hours{12};

    /// Called after each frame, for whoever watches over a long run.
    std::function<void()> AfterFrame;
    /// Commits go on while the disk writes, as in the game, and the folder then depends on the disk's timing too.
    /// Otherwise each commit ends with its batch on the disk. Read at `Start`.
    bool SavesInBackground = false;

    explicit Driver(RuntimeOptions options);
    ~Driver();

    auto Seed() const { return _options.Seed; }

    void Start();
    /// A clean quit; nothing when the game is not running.
    void Quit();
    void Restart(double secondsClosed = 0);
    /// Loses the focus and regains it.
    void Away(double seconds);
    void Resize(IVec2 windowSize);

    void Step(int frames = 1);
    void Wait(float seconds);
    void Until(std::string_view name, float seconds = 10);
    /// `what` names the condition in the failure.
    void Until(const std::function<bool()>& condition, float seconds, std::string_view what);

    /// The middle of what shows of it. Of several it takes the topmost, and one that a touch reaches before others.
    std::optional<Vec2> Locate(std::string_view name) const;
    /// The same, failing when it is not there.
    Vec2 Require(std::string_view name) const;
    bool IsOnScreen(std::string_view name) const { return Locate(name).has_value(); }

    /// The touch lands on whatever is on top there.
    void Tap(std::string_view name) { Tap(Require(name)); }
    void Tap(Vec2 point);
    void Drag(std::string_view from, std::string_view to) { Drag(Require(from), Require(to)); }
    void Drag(Vec2 from, Vec2 to, int frames = 12);
    /// Drags a part of the merge grid onto its twin, if the grid holds two alike.
    bool Merge();
    /// Types into the focused field and presses Enter.
    void Type(std::string_view text);

    /// Holds the joystick at a bearing (0 is up the screen, 90 is right) until it is given another or let go.
    void HoldJoystick(float degrees);
    void ReleaseJoystick();
    void Steer(float degrees, float seconds);

    /// Accepts whatever the start asks, if anything, and runs until the loading scene has gone.
    void AcceptConsent();
    /// Plays the current battle as a plain player would, until it has ended and its result shows.
    void Fight(const Action& meanwhile = {});
    /// One moment of that, for whoever runs the frames: it only moves the joystick.
    void SteerAsPlayer();
    /// The same in the scripted battle: straight for the goal, standing while an enemy is within reach.
    void SteerTowards(Vec3 goal);

    /// Finds the way to the merge screen from anywhere: closes what is open, finishes a match, obeys a tutorial.
    void GoHome();

    /// Random taps and drags, mostly on things that can be pressed or carried, and now and then a second finger.
    void Monkey(int count);

    /// A line for each visible text and control: path, rectangle as in a screenshot, text.
    std::string Dump() const;
    void Shot(const std::filesystem::path& file);

private:
    void PassWallTime(double seconds);
    void ThrowIfGameFailed();

    RuntimeOptions _options;
    RandomGenerator _monkey;
    std::optional<Vec2> _joystickOrigin; ///< Where the finger that holds it went down.
    std::optional<std::string> _exception;
    LogListener _listener;
    std::unique_ptr<Valdrune::App> _app;
};

} // namespace QuorvexGames::Drive
