#pragma once

#include "engine/audio/AudioMixer.h"
#include "engine/audio/Synthesiser.h"

#include <map>
#include <optional>

namespace QuorvexGames::Engine {

class AudioDevice;

/// The mixer, the clips read so far and the sound device. Without a device nothing is synthesised or mixed: the frames
/// only move the voices on.
class AudioSystem final : public Single<AudioSystem> {
public:
    AudioMixer Mixer;

    explicit AudioSystem(bool wantsDevice);
    ~AudioSystem();

    AudioClip Load(std::string_view name);
    void Update(float realSeconds);

    /// Where there is no device: has the frames from now on mixed, and answers what they came to.
    void BeginCapture() { _capture.emplace(); }
    Samples EndCapture();

private:
    std::map<std::string, AudioClip, std::less<>> _clips;
    std::optional<Samples> _capture;
    std::unique_ptr<AudioDevice> _device;
};

} // namespace QuorvexGames::Engine
