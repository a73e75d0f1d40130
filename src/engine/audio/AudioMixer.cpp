/*
 * Adds the playing clips into one stereo stream and limits the sum. Play appends a channel, Voice
 * methods change it through Edit, and Mix or Skip moves it on and finally drops it, all under one
 * mutex. Position, gain and fade live in the channel, so they run on smoothly from one block to
 * the next. Stopping only starts a fade; the channel stays in the list until that has run out.
 */
#include "engine/audio/AudioMixer.h"

#include "engine/audio/ClipData.h"

namespace QuorvexGames::Engine {
namespace {

constexpr float GainStep = 1 / (0.005f * SampleRate);
constexpr float Ceiling = 0.95f;
// The gain closes this fraction of its gap to 1 with each sample, so about 63% of the gap is gone
// after 0.15 s.
constexpr float LimiterRecovery = 1 / (0.15f * SampleRate);

// Never 0 for a finite time, since a step of 0 marks a channel that was not stopped. Zero seconds
// give a step of 1, which ends the voice within one sample.
float FadeStep(float seconds) {
    return 1 / std::max(seconds * SampleRate, 1.0f);
}

} // namespace

Voice AudioMixer::Play(const AudioClip& clip, const VoiceSettings& settings) {
    if (!clip)
        return {};
    const std::scoped_lock lock(_mutex);
    // Voices already fading out do not count. Channels stay in the order they were started, so the
    // first match is the oldest.
    const auto playsClip = [&](const Channel& channel) { return channel.Clip == clip._data && channel.FadeStep == 0; };
    if (std::ranges::count_if(_channels, playsClip) >= VoicesPerClip)
        std::ranges::find_if(_channels, playsClip)->FadeStep = FadeStep(0.01f);

    Channel& channel = _channels.emplace_back(Channel{++_lastId, clip._data, settings});
    // Pitch must stay above 0, or the position would never reach the end: 0 and -2 become 1, 0.01
    // becomes 0.05.
    channel.Settings.Pitch = settings.Pitch > 0 ? std::clamp(settings.Pitch, 0.05f, 8.0f) : 1;
    // A loop starts in mid-sound and is faded in; any other clip has an attack of its own.
    channel.Gain = settings.Loop ? 0 : WantedGain(channel);
    Voice voice;
    voice._id = channel.Id;
    return voice;
}

void AudioMixer::SetGroupVolume(AudioGroup group, float decibels) {
    const std::scoped_lock lock(_mutex);
    _decibels[std::size_t(group)] = decibels;
}

void AudioMixer::SetSuspended(bool isSuspended) {
    const std::scoped_lock lock(_mutex);
    _isSuspended = isSuspended;
}

std::vector<std::string> AudioMixer::Playing() const {
    const std::scoped_lock lock(_mutex);
    std::vector<std::string> names;
    for (const Channel& channel : _channels)
        if (channel.FadeStep == 0)
            names.push_back(channel.Clip->Name);
    return names;
}

void AudioMixer::Mix(std::span<Vec2> output) {
    std::ranges::fill(output, Vec2());
    const std::scoped_lock lock(_mutex);
    for (Channel& channel : _channels)
        if (channel.Clip->IsReady)
            MixChannel(channel, output);
    Limit(output);
    DropEnded();
}

void AudioMixer::Skip(std::size_t count) {
    const std::scoped_lock lock(_mutex);
    for (Channel& channel : _channels) {
        channel.Gain = WantedGain(channel);
        channel.Remaining -= channel.FadeStep * float(count);
        if (!channel.IsPaused && !_isSuspended)
            channel.Position += double(channel.Settings.Pitch) * double(count);
        // Keeps a loop short of the length at which DropEnded removes it: position 1500 in a clip
        // of 1000 samples becomes 500.
        if (channel.Settings.Loop)
            channel.Position = std::fmod(channel.Position, double(SampleCount(channel.Clip->Sheet.Length)));
    }
    DropEnded();
}

float AudioMixer::WantedGain(const Channel& channel) const {
    const float decibels = GroupVolume(channel.Settings.Group);
    if (channel.IsPaused || _isSuspended || decibels <= Silent)
        return 0;
    // Every 20 decibels are a factor of 10: volume 0.5 in a group at -20 gives 0.05.
    return channel.Settings.Volume * std::pow(10.0f, decibels / 20);
}

void AudioMixer::MixChannel(Channel& channel, std::span<Vec2> output) const {
    const Samples& sound = channel.Clip->Sound;
    const auto length = double(sound.size());
    const float wanted = WantedGain(channel);
    const bool isHeld = channel.IsPaused || _isSuspended;

    for (Vec2& sample : output) {
        channel.Gain += std::clamp(wanted - channel.Gain, -GainStep, GainStep);
        // Counts down before the check for a hold, so a paused voice that is stopped still ends.
        channel.Remaining -= channel.FadeStep;
        if (channel.Position >= length || channel.Remaining <= 0)
            return;
        // The position stands still only once the gain has reached 0, so a pause fades out over
        // moving sound. A silent group is not held: its voices run on unheard.
        if (isHeld && channel.Gain == 0)
            continue;
        const auto index = std::size_t(channel.Position);
        // Position 2.25 takes three quarters of sample 2 and one quarter of sample 3. After the
        // last sample comes the first one in a loop, otherwise silence.
        const Vec2 next = index + 1 < sound.size() ? sound[index + 1] : channel.Settings.Loop ? sound[0] : Vec2();
        sample += Lerp(sound[index], next, float(channel.Position - double(index))) * channel.Gain * channel.Remaining;
        channel.Position += channel.Settings.Pitch;
        if (channel.Settings.Loop && channel.Position >= length)
            channel.Position = std::fmod(channel.Position, length);
    }
}

void AudioMixer::Limit(std::span<Vec2> output) {
    for (Vec2& sample : output) {
        const float peak = std::max(std::abs(sample.x), std::abs(sample.y));
        // Recovery is slow but reduction immediate: at gain 1, a peak of 1.9 sets the gain to 0.5
        // and leaves as 0.95. Both sides share the gain, which keeps their balance.
        _limiterGain = Lerp(_limiterGain, 1.0f, LimiterRecovery);
        if (peak * _limiterGain > Ceiling)
            _limiterGain = Ceiling / peak;
        sample *= _limiterGain;
    }
}

void AudioMixer::DropEnded() {
    std::erase_if(_channels, [](const Channel& channel) {
        return channel.Remaining <= 0 || channel.Position >= double(SampleCount(channel.Clip->Sheet.Length));
    });
}

template <class Change>
bool AudioMixer::Edit(Voice voice, Change change) {
    AudioMixer* mixer = TryInstance();
    if (!mixer)
        return false;
    const std::scoped_lock lock(mixer->_mutex);
    // Ids only count up, so an old voice cannot reach a newer channel.
    const auto channel = std::ranges::find(mixer->_channels, voice._id, &Channel::Id);
    if (channel == mixer->_channels.end() || channel->FadeStep > 0)
        return false;
    // Runs with the mutex held, so a change must not call anything that locks the mixer again.
    change(*channel);
    return true;
}

bool Voice::IsPlaying() const {
    return AudioMixer::Edit(*this, [](auto&) {});
}

void Voice::SetVolume(float volume) const {
    AudioMixer::Edit(*this, [&](auto& channel) { channel.Settings.Volume = volume; });
}

void Voice::SetPaused(bool isPaused) const {
    AudioMixer::Edit(*this, [&](auto& channel) { channel.IsPaused = isPaused; });
}

void Voice::Stop(float fadeSeconds) const {
    AudioMixer::Edit(*this, [&](auto& channel) { channel.FadeStep = FadeStep(fadeSeconds); });
}

} // namespace QuorvexGames::Engine
