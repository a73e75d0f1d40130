#include "engine/audio/AudioDevice.h"

#include "engine/audio/AudioMixer.h"
#include "engine/audio/ClipData.h"
#include "engine/base/Log.h"

#include <SDL.h>
#include <SDL_mixer.h>

namespace QuorvexGames::Engine {
namespace {

constexpr int BufferSamples = 1024; ///< 23 ms: shorter ones run dry while software drawing takes every core.

/// The library's own channels cannot change pitch, so the whole mix goes in as its music stream.
void Feed(void* mixer, Uint8* stream, int bytes) {
    static_cast<AudioMixer*>(mixer)->Mix({reinterpret_cast<Vec2*>(stream), std::size_t(bytes) / sizeof(Vec2)});
}

} // namespace

std::unique_ptr<AudioDevice> AudioDevice::Open(AudioMixer& mixer) {
    const bool hasDriver = SDL_InitSubSystem(SDL_INIT_AUDIO) == 0;
    if (hasDriver && Mix_OpenAudioDevice(SampleRate, AUDIO_F32SYS, 2, BufferSamples, nullptr, 0) == 0)
        return std::unique_ptr<AudioDevice>(new AudioDevice(mixer));
    Log::Warning("No sound device, so the game runs in silence: {}", SDL_GetError());
    if (hasDriver)
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return nullptr;
}

AudioDevice::AudioDevice(AudioMixer& mixer) : _worker([this](std::stop_token stop) { PrepareQueued(stop); }) {
    Mix_HookMusic(Feed, &mixer);
}

AudioDevice::~AudioDevice() {
    Mix_HookMusic(nullptr, nullptr);
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void AudioDevice::Prepare(std::shared_ptr<ClipData> clip) {
    const std::scoped_lock lock(_mutex);
    _queue.push_back(std::move(clip));
    _queued.notify_one();
}

void AudioDevice::PrepareQueued(std::stop_token stop) {
    std::unique_lock lock(_mutex);
    while (_queued.wait(lock, stop, [this] { return !_queue.empty(); }) && !stop.stop_requested()) {
        // The shortest first: a click must not wait for a piece of music.
        const auto next = std::ranges::min_element(_queue, {}, [](const auto& clip) { return clip->Sheet.Length; });
        const std::shared_ptr<ClipData> clip = *next;
        _queue.erase(next);
        lock.unlock();
        clip->Prepare();
        lock.lock();
    }
}

} // namespace QuorvexGames::Engine
