#pragma once

#include "engine/storage/Record.h"

#include <functional>
#include <string>
#include <string_view>

namespace QuorvexGames::Platform {

struct Locale {
    std::string Language = "en"; ///< In lower case.
    std::string Country = "US";  ///< In upper case; empty when the locale names none.

    /// From a name such as "pt_BR.UTF-8"; the default for "C", "POSIX" and "".
    static Locale Parse(std::string_view name);
};

class IDevice {
public:
    virtual ~IDevice() = default;

    virtual Locale GetLocale() const = 0;
    virtual bool IsNetworkReachable() const = 0;
    /// True in a developer's build, which logs its analytics instead of sending them.
    virtual bool IsDevelopmentBuild() const = 0;
};

enum class HapticPreset { None, Selection, Light, Medium, Heavy, Success, Failure };
ENUM_NAMES(HapticPreset, None, Selection, Light, Medium, Heavy, Success, Failure)

class IHaptics {
public:
    virtual ~IHaptics() = default;

    /// Whether the device can vibrate at all.
    virtual bool IsAvailable() const = 0;
    virtual void Play(HapticPreset preset) = 0;
};

using TextCallback = std::function<void(const std::string&)>;

/// Hands out the id by which the other services know this installation.
class IIdentityProvider {
public:
    virtual ~IIdentityProvider() = default;

    /// Calls one of the two, with the id or with a message.
    virtual void GetAppId(TextCallback onSuccess, TextCallback onError) = 0;
};

class ILinks {
public:
    virtual ~ILinks() = default;

    virtual void Open(const std::string& address) = 0;
};

} // namespace QuorvexGames::Platform
