/*
 * Builds a flat, translucent ring and moves it along with a chosen transform. Until
 * SetTransformToFollow is called it stays where it is, and SetRadii gives it its circle.
 */
#include "combat/detection/AttackVisualization.h"

#include "engine/render/effects/LineRenderer.h"

namespace QuorvexGames::Valdrune {

AttackVisualization& AttackVisualization::Build(GameObject& root) {
    auto& ring = root.CreateChild("Ring").AddComponent<LineRenderer>();
    ring.GetTransform().SetLocalPosition(Axis::Up * 0.3f);
    ring.Flat = true;
    ring.SortingOrder = -2;
    ring.SetWidth(0.6f);
    ring.SetColor(Color::White().WithAlpha(0.4f));

    auto& visualization = root.AddComponent<AttackVisualization>();
    visualization._rangeVisual = ring;
    return visualization;
}

void AttackVisualization::SetRadii(float rangeAttackRadius) {
    _rangeVisual->SetCircle(rangeAttackRadius);
}

void AttackVisualization::OnLateUpdate() {
    // Only the position is copied, so turning the followed transform does not turn the ring here.
    if (_transformToFollow)
        GetTransform().SetPosition(_transformToFollow->Position());
}

} // namespace QuorvexGames::Valdrune
