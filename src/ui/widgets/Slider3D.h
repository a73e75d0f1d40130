#pragma once

#include "engine/render/effects/ParticleSystem.h"

namespace QuorvexGames::Valdrune {

/// Shows a progress by sliding an object along its local z, with a burst of particles when it grows.
class Slider3D final : public Component {
public:
    Vec2 _localPositionRemapRange;     ///< The z at 0 and at 1.
    float _stopParticlesDelay = 0.25f; ///< Seconds.
    Ref<Transform> _sliderTransform;
    Ref<ParticleSystem> _sliderParticles;

    void SetValue(float value) {
        value = Clamp01(value);
        const float z = Lerp(_localPositionRemapRange.x, _localPositionRemapRange.y, value);
        _sliderTransform->SetLocalPosition({Vec2(_sliderTransform->LocalPosition()), z});
        if (value <= std::exchange(_currentValue, value))
            return;
        _sliderParticles->Play();
        StopTasks();
        Run(After(Delay(_stopParticlesDelay), [this] { _sliderParticles->Stop(); }));
    }

private:
    float _currentValue = 0;
};

} // namespace QuorvexGames::Valdrune
