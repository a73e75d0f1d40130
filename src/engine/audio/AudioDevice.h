#pragma once

#include <condition_variable>
#include <deque>
#include <memory>
#include <mutex>
#include <thread>

namespace QuorvexGames::Engine {

class AudioMixer;
struct ClipData;

/// The sound card, fed by the mixer, and a thread that synthesises clips so that no frame has to.
class AudioDevice {
public:
    /// Logs a warning and answers null when there is no device.
    static std::unique_ptr<AudioDevice> Open(AudioMixer& mixer);
    ~AudioDevice();

    void Prepare(std::shared_ptr<ClipData> clip);

private:
    explicit AudioDevice(AudioMixer& mixer);
    void PrepareQueued(std::stop_token stop);

    std::mutex _mutex;
    std::condition_variable_any _queued;
    std::deque<std::shared_ptr<ClipData>> _queue;
    std::jthread _worker;
};

} // namespace QuorvexGames::Engine
