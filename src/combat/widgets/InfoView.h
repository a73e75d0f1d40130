#pragma once

#include "combat/Forward.h"
#include "core/pools/PoolableObject.h"

namespace QuorvexGames::Valdrune {

/// A pooled widget that hangs on a robot, follows its events and is released with it.
class InfoView : public PoolableObject {
public:
    using PoolableObject::Init;
    virtual void Init(Robot& robot);
    void Release() override;

protected:
    /// Ends the subscriptions that `Init` made.
    virtual void Unbind(Robot&) {}
    void HangUnder(Transform& anchor);
    /// Switches it off once the robot is posed for the results.
    void HideOnMatchEnd();

    Ref<Robot> _robot;
};

} // namespace QuorvexGames::Valdrune
