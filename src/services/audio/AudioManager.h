#pragma once

#include "core/behaviours/SceneSingleton.h"
#include "core/bus/Message.h"
#include "engine/base/Random.h"
#include "services/audio/SoundType.h"

#include <map>

namespace QuorvexGames::Engine {
class AudioClip;
class AudioSource;
} // namespace QuorvexGames::Engine

namespace QuorvexGames::Valdrune {

class ConfigAudio;
struct AudioFile;

/// Plays the playlist and the sounds of buttons and animations, and sets the mixer's two volumes from the player's
/// switches and the bus.
class AudioManager final : public SceneSingleton<AudioManager>, public ISubscriber {
public:
    explicit AudioManager(const ConfigAudio& config) : _config(config) {}

    /// Pitch 0 is the row's own. `None`, a type without a row and anything asked for in the first frame are ignored.
    void Play(SoundType sound, float pitch = 0);
    void Play(const AudioFile& file, const AudioClip& clip, float pitch);
    /// `delay` is the game time from one to the next.
    void PlayMultiple(SoundType sound, int count, float delay, bool nonRepeating);

    // These throw for a sound without a shared source.
    void Stop(SoundType sound);
    void Pause(SoundType sound);
    void UnPause(SoundType sound);

    const AudioFile* GetAudioFile(SoundType sound) const;
    void Reaction(Message message, const Parameters& parameters) override;

private:
    void OnCreated() override;
    void OnFirstFrame() override;
    Task<> PlayPlaylist();
    AudioSource& SourceOf(SoundType sound) const;

    const ConfigAudio& _config;
    std::map<SoundType, Ref<AudioSource>> _sources; ///< Of the rows that are not one-shot.
    RandomGenerator _random;
    bool _notFirstFrame = false;
};

} // namespace QuorvexGames::Valdrune
