#pragma once

#include "engine/storage/Record.h"

#include <cstdint>

namespace QuorvexGames::Engine {

/// Every voice goes through one of the mixer's groups, whose volumes are set apart.
enum class AudioGroup { Sound, Music };
ENUM_NAMES(AudioGroup, Sound, Music)

struct VoiceSettings {
    AudioGroup Group = AudioGroup::Sound;
    float Volume = 1;
    float Pitch = 1; ///< Also the speed.
    bool Loop = false;
};

/// Names one playing of a clip. Dropping it lets the clip play on; every operation on an ended voice does nothing.
class Voice {
public:
    Voice() = default;

    /// True while it is paused, too.
    bool IsPlaying() const;
    void SetVolume(float volume) const;
    void SetPaused(bool isPaused) const;
    /// Ends it after a fade; the default is just long enough not to click.
    void Stop(float fadeSeconds = 0.01f) const;

private:
    friend class AudioMixer;

    std::uint64_t _id = 0;
};

} // namespace QuorvexGames::Engine
