/*
 * Plays music and sound effects from the rows of ConfigAudio. On creation it starts the playlist
 * and makes one shared source for each sound that isn't one-shot; Play then picks a clip and uses
 * either that source or the mixer directly. Player switches and bus messages act on the volumes of
 * the mixer groups, not on the sources, so muted sounds keep running.
 */
#include "services/audio/AudioManager.h"

#include "core/bus/EventManager.h"
#include "data/DataManager.h"
#include "engine/audio/AudioSource.h"
#include "engine/base/Log.h"
#include "engine/storage/DefineAsset.h"
#include "services/audio/ConfigAudio.h"

DEFINE_ASSET(QuorvexGames::Valdrune::ConfigAudio)

namespace QuorvexGames::Valdrune {
namespace {

// Volume 0 is the switched-on level; muting uses the mixer's Silent value.
void Switch(AudioGroup group, bool isOn) {
    AudioMixer::Instance().SetGroupVolume(group, isOn ? 0 : AudioMixer::Silent);
}

} // namespace

void AudioManager::OnCreated() {
    EventManager::Instance().AddSubscriber(this);
    ExecuteInOneFrame([this] { _notFirstFrame = true; });
    // The check is needed because PlayPlaylist takes the index modulo the number of clips, which
    // must not be zero.
    if (!_config.musicClips.empty())
        StartRoutine(PlayPlaylist());

    for (const AudioFile& file : _config.audioFiles) {
        // For repeated rows of one sound the first shared one makes the source, and later ones are
        // skipped.
        if (file.oneSourcePerShot || _sources.contains(file.sound))
            continue;
        auto& source = GetObject().AddComponent<AudioSource>();
        source.Settings = {_config.mixerGroupSound, file.volume, file.pitch, file.isLooping};
        _sources[file.sound] = source;
        // Started on the source directly, because Play would ignore it during the first frame.
        if (file.playOnAwake && !file.audioClips.empty()) {
            source.Clip = file.audioClips.front();
            source.Play();
        }
    }
}

void AudioManager::OnFirstFrame() {
    Switch(AudioGroup::Music, DataManager::Instance().MusicState == 1);
    Switch(AudioGroup::Sound, DataManager::Instance().SoundState == 1);
}

Task<> AudioManager::PlayPlaylist() {
    auto& musicSource = GetObject().AddComponent<AudioSource>();
    musicSource.Settings = {_config.mixerGroupMusic, _config.musicVolume};
    // With three clips the index runs 0, 1, 2, 0 and so on; the loop has no end of its own.
    for (std::size_t index = 0;; index = (index + 1) % _config.musicClips.size()) {
        musicSource.Clip = _config.musicClips[index];
        musicSource.Play();
        co_await Delay(musicSource.Clip.Length());
    }
}

// The result points into the config, so it is valid as long as the config's list is unchanged. The
// first matching row wins.
const AudioFile* AudioManager::GetAudioFile(SoundType sound) const {
    const auto file = std::ranges::find(_config.audioFiles, sound, &AudioFile::sound);
    return file == _config.audioFiles.end() ? nullptr : &*file;
}

void AudioManager::Play(SoundType sound, float pitch) {
    const AudioFile* file = GetAudioFile(sound);
    if (sound != SoundType::None && file && !file->audioClips.empty())
        Play(*file, file->audioClips[_random.Range(0, int(file->audioClips.size()))], pitch);
}

void AudioManager::Play(const AudioFile& file, const AudioClip& clip, float pitch) {
    if (!_notFirstFrame)
        return;
    // Written to the shared source at each play, so a special pitch doesn't carry over to the next
    // one.
    if (pitch == 0)
        pitch = file.pitch;
    if (file.oneSourcePerShot) {
        AudioMixer::Instance().Play(clip, {_config.mixerGroupSound, file.volume, pitch});
        return;
    }
    AudioSource& source = SourceOf(file.sound);
    source.Clip = clip;
    source.Settings.Pitch = pitch;
    source.Play();
}

// Three plays with a delay of 0.2 are scheduled at 0, 0.2 and 0.4. With `nonRepeating` and two
// clips, the third finds none left and logs an error, while the first two still play.
void AudioManager::PlayMultiple(SoundType sound, int count, float delay, bool nonRepeating) {
    const AudioFile* file = GetAudioFile(sound);
    if (!file)
        Fail("The sound {} has no audio file", EnumName(sound));
    if (file->audioClips.empty())
        return Log::Error("The sound doesn't have multiple clips");

    // A copy, so that erasing used clips leaves the config as it is.
    std::vector<AudioClip> clips = file->audioClips;
    for (int played = 0; played < count; ++played) {
        if (clips.empty())
            return Log::Error("Not enought clips.");
        const auto chosen = clips.begin() + _random.Range(0, int(clips.size()));
        // The clip is captured by value, since its place in the local list may be erased before
        // the delay ends.
        ExecuteWithDelay([this, file, clip = *chosen] { Play(*file, clip, 0); }, float(played) * delay);
        if (nonRepeating)
            clips.erase(chosen);
    }
}

// One-shot rows have no entry here, so stopping or pausing them throws.
AudioSource& AudioManager::SourceOf(SoundType sound) const {
    const auto source = _sources.find(sound);
    if (source == _sources.end())
        Fail("The sound {} has no shared source", EnumName(sound));
    return *source->second;
}

void AudioManager::Stop(SoundType sound) {
    SourceOf(sound).Stop();
}

void AudioManager::Pause(SoundType sound) {
    SourceOf(sound).Pause();
}

void AudioManager::UnPause(SoundType sound) {
    SourceOf(sound).UnPause();
}

void AudioManager::Reaction(Message message, const Parameters& parameters) {
    switch (message) {
    case Message::Pause: return Switch(AudioGroup::Music, false);
    // Reads the stored switch again, so music that the player turned off stays off after a pause.
    case Message::Unpause: return Switch(AudioGroup::Music, DataManager::Instance().MusicState == 1);
    case Message::ToggleSounds: return Switch(AudioGroup::Sound, parameters.Get<bool>());
    case Message::ToggleMusic: return Switch(AudioGroup::Music, parameters.Get<bool>());
    default: return;
    }
}

} // namespace QuorvexGames::Valdrune
