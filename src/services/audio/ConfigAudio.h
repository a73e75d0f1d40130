#pragma once

#include "engine/audio/AudioClip.h"
#include "engine/audio/Voice.h"
#include "engine/storage/Resources.h"
#include "services/audio/SoundType.h"

namespace QuorvexGames::Valdrune {

struct AudioFile {
    SoundType sound = SoundType::None;
    std::vector<AudioClip> audioClips; ///< One is chosen for each play.
    float volume = 1, pitch = 1;
    bool isLooping = false, playOnAwake = false; ///< Of the shared source.
    bool oneSourcePerShot = false;               ///< Plays overlap, instead of cutting each other off.

    RECORD(AudioFile, (), sound, audioClips, volume, pitch, isLooping, playOnAwake, oneSourcePerShot)
};

class ConfigAudio final : public ConfigAsset {
public:
    AudioGroup mixerGroupMusic = AudioGroup::Music, mixerGroupSound = AudioGroup::Sound;
    std::vector<AudioClip> musicClips; ///< A playlist for the whole run, beside the music of the feedbacks.
    float musicVolume = 1;
    std::vector<AudioFile> audioFiles;

    RECORD(ConfigAudio, (), mixerGroupMusic, mixerGroupSound, musicClips, musicVolume, audioFiles)
};

} // namespace QuorvexGames::Valdrune
