/*
 * Keeps each clip under its name once read and decides when its sound is made. Load checks the
 * recipe, then hands the clip to the device, if there is one, to prepare. Without a device, Update
 * moves the mixer on itself, and synthesises and mixes only during a capture.
 */
#include "engine/audio/AudioSystem.h"

#include "engine/audio/AudioDevice.h"
#include "engine/audio/ClipData.h"
#include "engine/base/Log.h"
#include "engine/storage/Serialize.h"

namespace QuorvexGames::Engine {

AudioClip AudioClip::Named(std::string_view name) {
    return AudioSystem::Instance().Load(name);
}

float AudioClip::Length() const {
    return _data ? _data->Sheet.Length : 0;
}

AudioSystem::AudioSystem(bool wantsDevice) : _device(wantsDevice ? AudioDevice::Open(Mixer) : nullptr) {}

AudioSystem::~AudioSystem() = default;

AudioClip AudioSystem::Load(std::string_view name) {
    if (const auto found = _clips.find(name); found != _clips.end())
        return found->second;
    const std::string file = fmt::format("sounds/{}.json", name);
    SoundRecipe recipe = LoadRecord<SoundRecipe>(file);
    AudioClip clip;
    clip.Name = name;
    try {
        clip._data = std::make_shared<ClipData>(name, std::move(recipe));
    } catch (const std::runtime_error& error) {
        throw RecordError(fmt::format("{}: {}", file, error.what()));
    }
    if (_device)
        _device->Prepare(clip._data);
    // A recipe that fails never gets this far, so nothing is kept and the next call reads the file
    // again.
    return _clips[clip.Name] = clip;
}

void AudioSystem::Update(float realSeconds) {
    if (_device)
        return;
    const std::size_t count = SampleCount(realSeconds);
    if (!_capture) {
        Mixer.Skip(count);
        return;
    }
    // No device has prepared these clips, so it is done here before mixing; a finished clip
    // returns at once.
    for (const std::string& name : Mixer.Playing())
        _clips.at(name)._data->Prepare();
    // Growing may move the buffer, so the span over its new tail is taken afterwards.
    _capture->resize(_capture->size() + count);
    Mixer.Mix(std::span(*_capture).last(count));
}

Samples AudioSystem::EndCapture() {
    return std::exchange(_capture, std::nullopt).value_or(Samples());
}

} // namespace QuorvexGames::Engine
