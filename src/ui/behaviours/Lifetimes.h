#pragma once

#include "core/behaviours/MyBehaviour.h"
#include "engine/tween/Tween.h"

// Components that end their object after some seconds of game time.
namespace QuorvexGames::Valdrune {

class SelfDestruction final : public Component {
public:
    explicit SelfDestruction(float delay = 1) : _delay(delay) {}

private:
    void OnFirstFrame() override {
        Run(After(Delay(_delay), [this] { GetObject().Destroy(); }));
    }

    float _delay;
};

/// Counts afresh each time its object is activated.
class SelfDisableDelay final : public MyBehaviour {
public:
    explicit SelfDisableDelay(float delay = 2) : _delay(delay) {}

private:
    void OnEnable() override {
        ExecuteWithDelay([this] { GetObject().SetActive(false); }, _delay);
    }
    void OnDisable() override { StopRoutines(); }

    float _delay;
};

/// Shrinks its object away before it destroys it.
class DestroyWithScaleTween final : public MyBehaviour {
public:
    explicit DestroyWithScaleTween(float delay = 3, float tweenTime = 1) : _delay(delay), _tweenTime(tweenTime) {}

private:
    void OnFirstFrame() override {
        Tweens::Scale(GetTransform(), 0, _tweenTime).SetDelay(_delay).SetOwner(*this).OnComplete([this] {
            GetObject().Destroy();
        });
    }

    float _delay, _tweenTime;
};

class SetActiveOnCreate final : public Component {
public:
    explicit SetActiveOnCreate(bool active) : _active(active) {}

private:
    void OnCreate() override { GetObject().SetActive(_active); }

    bool _active;
};

} // namespace QuorvexGames::Valdrune
