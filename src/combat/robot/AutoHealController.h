#pragma once

#include "combat/Forward.h"
#include "engine/scene/Component.h"

namespace QuorvexGames::Valdrune {

/// Heals its robot once it has been left alone, and has not tried to fire, for a while. It goes with the robot's
/// release.
class AutoHealController final : public Component {
public:
    void Init(Robot& robot, float healPercentPerSecond);

private:
    void Restart();
    void StopHealing();
    void Release();
    Task<> Heal();

    TaskHandle _healing;
    Ref<Robot> _owner;
    float _healPercentPerSecond = 0;
};

} // namespace QuorvexGames::Valdrune
