#pragma once

#include "engine/audio/AudioClip.h"
#include "engine/audio/Voice.h"
#include "engine/base/Math.h"
#include "engine/base/Single.h"

#include <array>
#include <mutex>
#include <span>
#include <vector>

namespace QuorvexGames::Engine {

/// Sums the playing voices, and holds the sum below full scale however many there are. Sound runs in real time, also
/// through the pause. Everything here may be called while the device's thread mixes.
class AudioMixer final : public Single<AudioMixer> {
public:
    static constexpr float Silent = -80;    ///< Decibels at and below which nothing at all is heard.
    static constexpr int VoicesPerClip = 4; ///< One more ends the oldest, so that a burst of hits is no roar.

    /// An empty clip gives an ended voice.
    Voice Play(const AudioClip& clip, const VoiceSettings& settings = {});

    /// Decibels; 0 leaves the group's voices as they are.
    float GroupVolume(AudioGroup group) const { return _decibels[std::size_t(group)]; }
    void SetGroupVolume(AudioGroup group, float decibels);
    /// Holds every voice where it is.
    void SetSuspended(bool isSuspended);

    /// The names of the clips that are playing, oldest first.
    std::vector<std::string> Playing() const;

    /// Overwrites `output` with the next samples. A voice whose clip is not synthesised yet waits for it.
    void Mix(std::span<Vec2> output);
    /// Lets the time of that many samples pass unheard.
    void Skip(std::size_t count);

private:
    friend class Voice;

    struct Channel {
        std::uint64_t Id;
        std::shared_ptr<ClipData> Clip;
        VoiceSettings Settings;
        double Position = 0; ///< In samples of the clip.
        float Gain = 0;      ///< Follows the wanted gain within a few milliseconds, since a jump would click.
        float Remaining = 1; ///< What a stop's fade has left of it.
        float FadeStep = 0;  ///< Above 0 once it has been stopped.
        bool IsPaused = false;
    };

    /// Calls `change` on the voice's channel, and answers whether there is one that has not been stopped.
    template <class Change>
    static bool Edit(Voice voice, Change change);
    float WantedGain(const Channel& channel) const;
    void MixChannel(Channel& channel, std::span<Vec2> output) const;
    void Limit(std::span<Vec2> output);
    void DropEnded();

    mutable std::mutex _mutex;
    std::vector<Channel> _channels;
    std::array<float, 2> _decibels{};
    std::uint64_t _lastId = 0;
    float _limiterGain = 1;
    bool _isSuspended = false;
};

} // namespace QuorvexGames::Engine
