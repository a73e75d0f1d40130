#pragma once

#include "engine/audio/AudioMixer.h"
#include "engine/scene/Component.h"

namespace QuorvexGames::Engine {

/// Plays one clip at a time, for no longer than its object is active. The fields are read when it starts to play.
class AudioSource final : public Component {
public:
    AudioClip Clip;
    VoiceSettings Settings;

    /// Cuts off what it was playing.
    void Play() {
        Stop();
        if (IsEnabled() && GetObject().IsActiveInHierarchy())
            _voice = AudioMixer::Instance().Play(Clip, Settings);
    }
    void Stop() { _voice.Stop(); }
    void Pause() { _voice.SetPaused(true); }
    void UnPause() { _voice.SetPaused(false); }
    bool IsPlaying() const { return _voice.IsPlaying(); }

private:
    void OnDisable() override { Stop(); }

    Voice _voice;
};

} // namespace QuorvexGames::Engine
