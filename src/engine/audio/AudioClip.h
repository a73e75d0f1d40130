#pragma once

#include "engine/Forward.h"

#include <memory>
#include <string>
#include <string_view>

namespace QuorvexGames::Engine {

struct ClipData;

/// A sound of assets/sounds, or none; cheap to copy. In a file it is the sound's name, or "".
class AudioClip {
public:
    std::string Name;

    /// Reads the recipe on first use, and throws, naming file and field, when it is missing or broken.
    static AudioClip Named(std::string_view name);

    explicit operator bool() const { return bool(_data); }
    bool operator==(const AudioClip&) const = default;

    /// Seconds at pitch 1; 0 for none.
    float Length() const;

private:
    friend class AudioMixer;
    friend class AudioSystem;

    std::shared_ptr<ClipData> _data;
};

} // namespace QuorvexGames::Engine
