/*
 * Owns the subsystems and drives them in a fixed order. Frame starts with the clock and input,
 * goes on through physics, scene updates and layout to the presented picture, and commits the
 * files last. Shutdown empties the scene while the subsystems still exist, then saves through
 * Suspend.
 */
#include "engine/Runtime.h"

#include "engine/async/Scheduler.h"
#include "engine/audio/AudioSystem.h"
#include "engine/base/Log.h"
#include "engine/base/Profiler.h"
#include "engine/canvas/Canvases.h"
#include "engine/input/EventSystem.h"
#include "engine/navigation/Navigation.h"
#include "engine/physics/Physics.h"
#include "engine/render/Display.h"
#include "engine/render/Renderer.h"
#include "engine/render/recipe/RenderLibrary.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Template.h"
#include "engine/storage/DataFolder.h"
#include "engine/storage/Preferences.h"
#include "engine/storage/Resources.h"
#include "engine/text/Localization.h"
#include "engine/tween/TweenPlayer.h"

namespace QuorvexGames::Engine {

/// In order of construction. The scene comes last, so that its components never outlive what they use.
struct Runtime::Subsystems {
    explicit Subsystems(const RuntimeOptions& options)
        : Files(options.DataFolder,
                options.CommitsWaitForDisk ? DataFolder::Writing::AtCommit : DataFolder::Writing::InBackground,
                options.FileCalls),
          Clocks(options.WallClock),
          Screen(options.WindowSize, options.Headless) {}

    // Built first and so destroyed last, which lets the later members use the folder in their
    // constructors and destructors.
    DataFolder Files;
    Preferences Prefs;
    Localization Texts;
    Time Clocks;
    Display Screen;
    RenderLibrary Looks;
    Renderer Drawing;
    Scheduler Jobs;
    TweenPlayer Tweens;
    // Asks for the Runtime while that is still being built, so its Options must be set before
    // `_systems`.
    AudioSystem Audio{!Runtime::Instance().Options.Headless};
    Physics Bodies;
    Navigation Paths;
    Canvases Interface;
    Input Controls;
    EventSystem Pointers;

    Templates NamedTemplates;
    Resources Configuration;
    Scene World;
};

Runtime::Runtime(RuntimeOptions options)
    : Options(std::move(options)), Generator(Options.Seed), _systems(std::make_unique<Subsystems>(Options)) {}

Runtime::~Runtime() {
    Shutdown();
}

void Runtime::Frame(float realSeconds) {
    PROFILE_SCOPE("Runtime.Frame");
    Subsystems& s = *_systems;
    s.Clocks.BeginFrame(realSeconds);

    s.Controls.BeginFrame();
    s.Pointers.Dispatch();

    // Runs as often as the clock asks, which may be not at all in a frame. Routines that wait for
    // a step resume after the bodies have moved.
    while (s.Clocks.NextPhysicsStep()) {
        s.World.PhysicsStep();
        s.Bodies.Step();
        s.Jobs.Resume(ResumePhase::PhysicsStep);
    }
    s.Bodies.Interpolate();

    s.World.RunFirstFrames();
    s.Jobs.Resume(ResumePhase::Continuations);
    s.World.Update();
    Guarded([&] { s.Paths.Update(); });
    s.Tweens.Update();
    s.Jobs.Resume(ResumePhase::Routines);
    s.World.RunFirstFrames(); // Of what this frame created, so that nothing is drawn before it.

    s.Drawing.UpdateCameras();
    s.World.LateUpdate();
    s.Jobs.Resume(ResumePhase::Late);
    s.Audio.Update(realSeconds);

    // Follows the late updates, so that what they change in the interface is laid out before this
    // frame is presented.
    s.Interface.LayOut(false);
    s.Screen.Present();

    // What these routines change is seen in the next picture at the earliest, but is still part of
    // this frame's commit.
    s.Jobs.Resume(ResumePhase::EndOfFrame);
    s.World.EndFrame();
    // All that the frame changed is one batch.
    s.Files.Commit();
}

void Runtime::SetFocus(bool hasFocus) {
    // The new state is stored before anything is told, so a repeated or nested call with the same
    // state ends here.
    if (std::exchange(_hasFocus, hasFocus) == hasFocus)
        return;
    _systems->Audio.Mixer.SetSuspended(!hasFocus);
    Input::ReleaseAll();
    _systems->World.NotifyFocus(hasFocus);
    if (!hasFocus)
        Suspend(false);
}

void Runtime::Shutdown() {
    if (std::exchange(_isShutDown, true))
        return;
    // Does nothing when the focus was already lost, so the save at the end does not rely on it.
    SetFocus(false);
    _systems->World.NotifyQuit();
    _systems->Jobs.StopAll();
    _systems->World.DestroyAll();
    // Again, for jobs that were started while the scene was being destroyed.
    _systems->Jobs.StopAll();
    // Comes after the destruction, so that what components save as they go is written too, and
    // waits for the disk.
    Suspend(true);
}

void Runtime::Suspend(bool waitForDisk) {
    // Raised before the commit, so that what listeners stage is included in it.
    Guarded([this] { Suspending.Raise(); });
    if (waitForDisk)
        _systems->Files.CommitAndWait();
    else
        _systems->Files.Commit();
}

} // namespace QuorvexGames::Engine
