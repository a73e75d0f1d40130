#pragma once

#include "combat/Forward.h"
#include "core/pools/PoolableObject.h"

namespace QuorvexGames::Valdrune {

class CopyPosition;

/// The bubble around a robot that has just respawned. It goes when the robot can be hurt again.
class InvincibilityView final : public PoolableObject {
public:
    static InvincibilityView& Build(GameObject& root, std::string_view recipe);

    void Setup(Robot& robot);
    void Release() override;

private:
    Ref<CopyPosition> _tracer;
    Ref<Robot> _robot;
};

} // namespace QuorvexGames::Valdrune
