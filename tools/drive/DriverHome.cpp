#include "drive/Driver.h"

#include "app/composition/Composition.h"
#include "drive/Glance.h"
#include "engine/scene/Scene.h"
#include "hangar/merge/MergeManager.h"
#include "hangar/tutorial/TutorialManager.h"
#include "hangar/tutorial/TutorialOverlays.h"
#include "match/GameManager.h"

namespace QuorvexGames::Drive {

using namespace Valdrune;

namespace {

constexpr int GlanceFrames = 12;
constexpr int MostGlances = 600;       ///< Two minutes, not counting matches.
constexpr int MostMatchGlances = 4500; ///< With many overtimes.
constexpr int GlancesToBeSure = 5;     ///< Popups offer themselves a moment after the merge screen shows.

/// The controls that lead out of something, the more direct first.
constexpr std::string_view WaysOut[] = {"AcceptAll", "Accept",   "Close",        "Cancel",  "No",    "NoThanks", "Done",
                                        "GotIt",     "Continue", "CollectPlain", "Collect", "Claim", "Dim"};

/// Whether the main scene has built its services: until then its managers have nothing to answer, and the loading
/// screen nothing to tap.
bool IsComposed() {
    const auto* composition = Scene::Instance().FindFirst<Composition>();
    return composition && composition->IsInitialized();
}

bool IsInTutorial() {
    return MergeManager::TryInstance() && MergeManager::Instance().IsTutorialInProgress();
}

} // namespace

void Driver::GoHome() {
    int glances = 0, matchGlances = 0;
    for (int atHome = 0; atHome < GlancesToBeSure; Step(GlanceFrames)) {
        if (glances > MostGlances || matchGlances > MostMatchGlances)
            throw StepFailed("found no way to the merge screen from\n" + Dump());
        const Glance screen;
        const auto wayOut = screen.FirstOf(WaysOut);
        if (!wayOut && IsComposed() && !IsInTutorial() && screen.Control("LowerButtons/Battle")) {
            ++atHome;
            continue;
        }
        atHome = 0;
        if (!IsComposed()) { // The consent layer, or the loading screen.
            ++glances;
            if (wayOut)
                Tap(*screen.Control(*wayOut));
            continue;
        }

        const auto* battle = Scene::Instance().FindFirst<TutorialManager>();
        const bool canSteer = !wayOut && IsOnScreen("UI/Joystick");
        if (canSteer && battle && battle->InProgress()) {
            ++glances;
            SteerTowards(battle->Goal().Position());
            continue;
        }
        if (canSteer && GameManager::Instance().IsGameplay) {
            ++matchGlances;
            SteerAsPlayer();
            continue;
        }

        ++glances;
        ReleaseJoystick();
        // A hand may point at something that a popup covers, and a tutorial may refuse a way out: so they take turns.
        if (const auto fingertip = screen.Hand(); fingertip && (!wayOut || glances % 8 != 0))
            Tap(*fingertip);
        else if (wayOut)
            Tap(*screen.Control(*wayOut));
        else if (const auto* hint = Scene::Instance().FindFirst<DragHint>())
            Drag(hint->From(), hint->To());
        else if (const auto tab = screen.Control("MergeTab/Open"))
            Tap(*tab);
    }
}

} // namespace QuorvexGames::Drive
