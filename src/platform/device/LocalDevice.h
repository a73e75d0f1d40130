#pragma once

#include "engine/base/Event.h"
#include "platform/device/Device.h"

namespace QuorvexGames::Platform {

/// How a local service answers; anything but `Succeed` is for tests.
enum class Answer { Succeed, Fail, Never };

class LocalDevice final : public IDevice {
public:
    Locale CurrentLocale; ///< At first that of the process's environment.
    std::optional<bool> ForcedReachability;
    bool DevelopmentBuild = false;

    LocalDevice();

    Locale GetLocale() const override { return CurrentLocale; }
    /// Whether a network interface other than the loopback is up; nothing is sent to find out.
    bool IsNetworkReachable() const override;
    bool IsDevelopmentBuild() const override { return DevelopmentBuild; }
};

/// A desktop has nothing to shake.
class LocalHaptics final : public IHaptics {
public:
    Event<HapticPreset> Played;
    bool Available = false; ///< For a test that plays a phone.

    bool IsAvailable() const override { return Available; }
    void Play(HapticPreset preset) override { Played.Raise(preset); }
};

/// A random id, kept in the data folder.
class LocalIdentityProvider final : public IIdentityProvider, public Object {
public:
    Answer Answers = Answer::Succeed;

    /// When it cannot be stored, it still holds for this run.
    const std::string& Id();
    void GetAppId(TextCallback onSuccess, TextCallback onError) override;

private:
    std::string _id;
};

/// The entry of a table by language code that suits `locale`, or else the English one.
template <class Table>
const auto& InLanguage(const Table& table, const Locale& locale) {
    const auto found = table.find(locale.Language);
    return found != table.end() ? found->second : table.at("en");
}

} // namespace QuorvexGames::Platform
