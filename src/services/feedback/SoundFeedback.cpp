#include "services/feedback/SoundFeedback.h"

#include "engine/audio/AudioMixer.h"
#include "engine/base/Time.h"
#include "engine/render/camera/Camera.h"

namespace QuorvexGames::Valdrune {
namespace {

/// 1 on the screen, down to 0 half a screen beyond its edge.
float Nearness(Vec3 position) {
    const Camera* camera = Camera::Main();
    if (!camera)
        return 1;
    const Vec3 point = camera->WorldToViewportPoint(position);
    return point.z > 0 ? InverseLerp(1, 0.5f, std::max(std::abs(point.x - 0.5f), std::abs(point.y - 0.5f))) : 0;
}

} // namespace

void SoundFeedback::Play(FeedbackPlayer&, const FeedbackCue& cue) {
    if (Loop ? IsSounding() : Time::RealNow() < _readyAt)
        return;
    const float volume = _random.Range(Volume.x, Volume.y) * (FadesOffScreen ? Nearness(cue.Position) : 1);
    // A loop runs even when silent, so that it is there when its volume comes back.
    if (volume <= 0 && !Loop)
        return;
    _readyAt = Time::RealNow() + Cooldown;
    _voice = AudioMixer::Instance().Play(Clip, {Group, volume, _random.Range(Pitch.x, Pitch.y), Loop});
}

void SoundFeedback::SetVolume(Vec2 volume) {
    Volume = volume;
    _voice.SetVolume(volume.y);
}

} // namespace QuorvexGames::Valdrune
