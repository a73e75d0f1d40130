#pragma once

#include "engine/scene/Component.h"

namespace QuorvexGames::Valdrune {

/// A coin that flies into the first robot that touches it. What it is worth is up to whoever listens.
class Money final : public Component {
public:
    Event<> OnPickUp;

    static Money& Build(GameObject& root);

private:
    void OnCreate() override;
    void OnTriggerStay(Collider& other) override;

    float _tweenTime = 0.15f; ///< Seconds.
    bool _pickedUp = false;
};

} // namespace QuorvexGames::Valdrune
