#include "drive/Driver.h"

#include "combat/player/Player.h"
#include "combat/robot/Robot.h"
#include "engine/canvas/Canvases.h"
#include "engine/canvas/Image.h"
#include "engine/navigation/Navigation.h"
#include "engine/scene/Scene.h"
#include "hangar/merge/MergeManager.h"
#include "hangar/tutorial/TutorialManager.h"
#include "hangar/tutorial/TutorialOverlays.h"
#include "match/GameManager.h"

namespace QuorvexGames::Drive {

using namespace Valdrune;

namespace {

constexpr int GlanceFrames = 12;
constexpr int MostGlances = 600;        ///< Two minutes, not counting matches.
constexpr int MostMatchGlances = 4500;  ///< With many overtimes.
constexpr int GlancesToBeSure = 5;      ///< Popups offer themselves a moment after the merge screen shows.

/// The ends of the paths of controls that lead out of something, the more direct first.
constexpr std::string_view WaysOut[] = {"/AcceptAll", "/Accept", "/Close",        "/Cancel",  "/No",
                                        "/NoThanks",  "/Done",   "/GotIt",        "/Continue", "/CollectPlain",
                                        "/Collect",   "/Claim",  "/Dim"};

std::optional<Vec2> FindPressable(const std::vector<ScreenItem>& screen, std::string_view pathEnd) {
    const auto found = std::find_if(screen.rbegin(), screen.rend(), [&](const ScreenItem& item) {
        return item.IsPressable && pathEnd.ends_with(item.Object->Name) && item.Object->Path().ends_with(pathEnd);
    });
    return found == screen.rend() ? std::nullopt : std::optional(found->Area.Center());
}

std::optional<Vec2> FindWayOut(const std::vector<ScreenItem>& screen) {
    for (const std::string_view name : WaysOut)
        if (const auto point = FindPressable(screen, name))
            return point;
    return std::nullopt;
}

/// Where a tutorial's hand taps.
std::optional<Vec2> FindFingertip() {
    for (const ShownGraphic& shown : Canvases::Instance().Shown(false))
        if (const GameObject& object = shown.Target->GetObject(); object.Name == "Hand" && object.Parent()->Name == "Tap")
            return Vec2(object.Parent()->GetTransform().Position());
    return std::nullopt;
}

bool IsInTutorial() {
    return MergeManager::TryInstance() && MergeManager::Instance().IsTutorialInProgress();
}

/// Heads for the goal, and stands while an enemy is within reach.
void FollowTheScriptedBattle(Driver& driver, const TutorialManager& battle) {
    const Robot& me = *Player::Instance()._robot;
    if (me.CurrentTarget && !me.CurrentTarget->Damageable().IsDead)
        driver.ReleaseJoystick();
    else
        driver.HoldJoystick(YawOf(Navigation::NextCorner(me.Position(), battle.Goal().Position()) - me.Position()));
}

} // namespace

void Driver::GoHome() {
    int glances = 0, matchGlances = 0;
    for (int atHome = 0; atHome < GlancesToBeSure; Step(GlanceFrames)) {
        if (glances > MostGlances || matchGlances > MostMatchGlances)
            throw StepFailed("found no way to the merge screen from\n" + Dump());
        const std::vector<ScreenItem> screen = Canvases::Instance().Describe();
        const auto wayOut = FindWayOut(screen);
        const auto fingertip = IsInTutorial() ? FindFingertip() : std::nullopt;
        if (!wayOut && !IsInTutorial() && FindPressable(screen, "/LowerButtons/Battle")) {
            ++atHome;
            continue;
        }
        atHome = 0;

        const auto* battle = Scene::Instance().FindFirst<TutorialManager>();
        const bool canSteer = !wayOut && IsOnScreen("UI/Joystick");
        if (canSteer && battle && battle->InProgress()) {
            ++glances;
            FollowTheScriptedBattle(*this, *battle);
            continue;
        }
        if (canSteer && !fingertip && GameManager::Instance().IsGameplay) {
            ++matchGlances;
            SteerAsPlayer();
            continue;
        }

        ++glances;
        ReleaseJoystick();
        // A hand may point at something that a popup covers, and a tutorial may refuse a way out: so they take turns.
        if (fingertip && (!wayOut || glances % 8 != 0))
            Tap(*fingertip);
        else if (wayOut)
            Tap(*wayOut);
        else if (const auto* hint = Scene::Instance().FindFirst<DragHint>())
            Drag(hint->From(), hint->To());
        else if (const auto tab = FindPressable(screen, "/MergeTab/Open"))
            Tap(*tab);
    }
}

} // namespace QuorvexGames::Drive
