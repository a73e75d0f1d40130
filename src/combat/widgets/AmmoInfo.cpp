/*
 * Shows the magazine as a row of markers, one for each round. Init subscribes to the robot's
 * shooting mechanic, takes the markers from a pool and shows them full; afterwards each
 * AmmoChanged event reaches SetInfo, which redraws the row. Unbind drops the mechanic's
 * subscriptions and returns the markers.
 */
#include "combat/widgets/AmmoInfo.h"

#include "combat/parts/ConfigRobotPart.h"
#include "combat/robot/Robot.h"
#include "combat/robot/RobotGun.h"
#include "combat/weapons/ShootingMechanic.h"
#include "combat/widgets/WorldCanvas.h"
#include "data/config/ConfigReferences.h"
#include "engine/canvas/Image.h"
#include "engine/canvas/LayoutGroup.h"
#include "engine/tween/Animator.h"
#include "ui/theme/Theme.h"

namespace QuorvexGames::Valdrune {
namespace {

constexpr AnimatorId ReadyFlag = "active_b";
constexpr Color Loading = Color::Hex(0x9A7A3A);
constexpr Color Loaded = Theme::Main;

} // namespace

AmmoMarker& AmmoMarker::Build(GameObject& root) {
    auto& marker = root.AddComponent<AmmoMarker>();
    auto& fill = RectTransform::Of(root).CreateChild("Fill").GetObject().AddComponent<Image>();
    marker._ammoFill = fill;
    marker._ammoReady = root.AddComponent<Animator>();
    // The poses set only the colour; the fill amount is left to the marker's methods. Turning
    // ready flashes white and settles into the loaded colour within 0.2 s.
    marker._ammoReady->AddState("Loading", {.Pose = [&fill](float) { fill.Color = Loading; }})
        .AddState("Ready", {.Length = 0.2f, .Pose = [&fill](float t) { fill.Color = Lerp(Color::White(), Loaded, t); }})
        .OnBool(ReadyFlag, true, "Ready")
        .OnBool(ReadyFlag, false, "Loading");
    return marker;
}

void AmmoMarker::SetAmmoReady(bool isReady) {
    _ammoReady->SetBool(ReadyFlag, isReady);
    _ammoFill->FillAmount = isReady ? 1 : 0;
}

void AmmoMarker::LoadAmmo(float amount) {
    // Comes first, because it also empties the fill, which would wipe out the amount set below.
    SetAmmoReady(false);
    _ammoFill->FillAmount = amount;
}

AmmoInfo& AmmoInfo::Build(GameObject& root) {
    AddBar(RectTransform::Of(root).PlaceCenter(Anchor::Center, {}, {136, 18}), Theme::Ink.WithAlpha(0.9f));
    auto& row = root.AddComponent<LayoutGroup>(Flow::Horizontal, 4.0f);
    row.Padding = Insets::All(4);
    row.SharesLength = row.StretchesAcross = true;
    return root.AddComponent<AmmoInfo>();
}

void AmmoInfo::Init(Robot& robot) {
    InfoView::Init(robot);
    HideOnMatchEnd();
    IShootingMechanic& mechanic = robot.Gun().ShootingMechanic();
    mechanic.AmmoChanged.Subscribe(this, &AmmoInfo::SetInfo);
    mechanic.Reseted.Subscribe(this, &AmmoInfo::Reset);
    // Its animators forgot their flags while the robot was dead, and a full magazine announces nothing.
    robot.Respawned.Subscribe(this, &AmmoInfo::Reset);
    HangUnder(*robot._anchorAmmoInfo);

    // Created at the first Init and kept, so later ones reuse the markers.
    if (!_ammoMarkers)
        _ammoMarkers.emplace(ConfigReferences::Instance()._ammoMarkerTemplate, GetTransform());
    for (int round = 0; round < robot.Gun().Config()._ammoPerMagazine; ++round)
        _activeMarkers.emplace_back(_ammoMarkers->Take());
    // Has to wait for the markers, since it takes their number as the full magazine.
    Reset();
}

void AmmoInfo::Unbind(Robot& robot) {
    IShootingMechanic& mechanic = robot.Gun().ShootingMechanic();
    mechanic.AmmoChanged.Unsubscribe(this);
    mechanic.Reseted.Unsubscribe(this);
    // The pool takes the markers back, so the list of those in use is emptied with it; otherwise
    // the next Init would append to stale ones.
    _ammoMarkers->Clear();
    _activeMarkers.clear();
}

void AmmoInfo::SetInfo(float ammo) {
    for (int round = 0; round < int(_activeMarkers.size()); ++round) {
        // With five markers and 2.4 rounds, the first two are ready, the third is filled to 0.4
        // and the clamp keeps the last two at 0.
        if (round < int(ammo))
            _activeMarkers[round]->SetAmmoReady(true);
        else
            _activeMarkers[round]->LoadAmmo(Clamp01(ammo - float(round)));
    }
}

} // namespace QuorvexGames::Valdrune
