/*
 * Passes engine callbacks on to events, listeners, the audio manager or the message bus, keeping
 * no state of its own beyond the targets set on the components.
 */
#include "ui/behaviours/Relays.h"

#include "core/bus/EventManager.h"
#include "engine/canvas/RectTransform.h"
#include "engine/physics/Collider.h"
#include "services/audio/AudioManager.h"

namespace QuorvexGames::Valdrune {

void TriggerVolumeEvent::Relay(const Event<>& event, const Collider& other) const {
    // With no filter object set, every collider counts.
    if (!_canOnlyBeTriggeredBy || _canOnlyBeTriggeredBy == &other.Root())
        event.Raise();
}

void AnimatorEventRedirector::AnimEvent(std::string_view eventName) const {
    // The target and the size are read afresh at each step, so a listener may change the component
    // list during the loop.
    for (std::size_t i = 0; target && i < target->Components().size(); ++i)
        if (auto* listener = dynamic_cast<IAnimationListener*>(target->Components()[i].get()))
            listener->OnAnimationEvent(eventName);
}

void AnimationSoundTrigger::TriggerSound(SoundType sound) const {
    AudioManager::Instance().Play(sound);
}

void ScreenOrientationDetector::OnCreate() {
    RectTransform::Of(*this).Resized.Subscribe(this, [] {
        if (EventManager* bus = EventManager::TryInstance())
            bus->Event(Message::ScreenOrientationChanged);
    });
}

} // namespace QuorvexGames::Valdrune
