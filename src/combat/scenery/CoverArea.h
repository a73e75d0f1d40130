#pragma once

#include "combat/Forward.h"
#include "engine/render/Material.h"
#include "engine/scene/Component.h"

namespace QuorvexGames::Valdrune {

/// A bush, which hides the robots inside it from those outside. It is there only in matches whose rules allow that.
class CoverArea final : public Component {
public:
    int ID = 0;

    /// One bush that covers `size`, centred on the object. The caller puts the models below it, on any layer.
    static CoverArea& Build(GameObject& root, Vec3 size);

    void Init(int value) { ID = value; }
    const std::vector<Ref<Robot>>& CoveredRobots() const { return _coveredRobots; }
    /// False lets the player see into it.
    void SetVisibility(bool isOpaque);

private:
    void OnCreate() override;
    void OnTriggerEnter(Collider& other) override { OnTriggerStay(other); }
    void OnTriggerStay(Collider& other) override;
    void OnTriggerExit(Collider& other) override;
    void OnUpdate() override;

    MaterialPtr _material; ///< Its own, shared by its models.
    std::vector<Ref<Robot>> _coveredRobots;
};

} // namespace QuorvexGames::Valdrune
