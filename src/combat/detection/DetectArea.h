#pragma once

#include "combat/Forward.h"
#include "combat/GameLayers.h"
#include "core/behaviours/MyBehaviour.h"
#include "engine/physics/Collider.h"

namespace QuorvexGames::Valdrune {

/// All that a robot sees: a trigger volume that collects the targets inside it, and picks the main one on every frame.
class DetectArea final : public MyBehaviour {
public:
    /// With null when there is none any more.
    Event<ITarget*> MainTargetSet;
    /// The squared distance that costs a target as much of the player's attention as all of its health.
    float _squareDetectThreshold = 20.25f;

    template <class Volume>
    static DetectArea& Build(GameObject& root) {
        root.SetLayer(GameLayers::Detection);
        root.AddComponent<Volume>().SetTrigger();
        return root.AddComponent<DetectArea>();
    }

    ITarget* MainTarget() const { return _mainTarget.Get(); }
    /// In the order they were found.
    const std::vector<Ref<ITarget>>& DetectedTargets() const { return _targets; }

    float Radius() const { return GetObject().RequireComponent<SphereCollider>().Radius(); }
    void SetRadius(float radius) { GetObject().RequireComponent<SphereCollider>().SetRadius(radius); }
    void SetSize(Vec3 size) { GetObject().RequireComponent<BoxCollider>().SetSize(size); }
    void SetOwner(Robot& robot);
    /// Forgets every target.
    void Reset();

private:
    void OnTriggerEnter(Collider& other) override { OnTriggerStay(other); }
    void OnTriggerStay(Collider& other) override;
    void OnTriggerExit(Collider& other) override;
    void OnUpdate() override;

    bool Sees(ITarget& target) const;
    float Score(ITarget& target) const;
    void Remove(ITarget& target);
    void SetMainTarget(Ref<ITarget> target);

    Ref<Robot> _owner;
    Ref<ITarget> _mainTarget;
    std::vector<Ref<ITarget>> _targets;
};

} // namespace QuorvexGames::Valdrune
