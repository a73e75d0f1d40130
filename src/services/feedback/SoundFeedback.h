#pragma once

#include "engine/audio/AudioClip.h"
#include "engine/audio/Voice.h"
#include "engine/base/Random.h"
#include "services/feedback/FeedbackPlayer.h"

namespace QuorvexGames::Valdrune {

/// Plays a clip, at a volume and a pitch drawn anew each time.
class SoundFeedback final : public Feedback {
public:
    AudioClip Clip;
    AudioGroup Group = AudioGroup::Sound;
    Vec2 Volume{1, 1}; ///< The least and the most; so is `Pitch`.
    Vec2 Pitch{1, 1};
    bool Loop = false;           ///< Goes on until it is stopped; playing it meanwhile changes nothing.
    float Cooldown = 0.04f;      ///< Seconds of real time in which it does not sound again.
    float FadeOut = 0.08f;       ///< Seconds that a stop takes.
    bool FadesOffScreen = false; ///< The cue is a point of the 3D scene, and is not heard far beyond the screen.

    void Play(FeedbackPlayer& player, const FeedbackCue& cue) override;
    void Stop() override { _voice.Stop(FadeOut); }
    /// Also for what is sounding.
    void SetVolume(Vec2 volume);
    void SetPaused(bool isPaused) { _voice.SetPaused(isPaused); }
    bool IsSounding() const { return _voice.IsPlaying(); }

private:
    RandomGenerator _random;
    Voice _voice;
    double _readyAt = 0;

    RECORD(SoundFeedback, (), Clip, Group, Volume, Pitch, Loop, Cooldown, FadeOut, FadesOffScreen)
};

} // namespace QuorvexGames::Valdrune
