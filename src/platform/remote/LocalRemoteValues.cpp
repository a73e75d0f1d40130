/*
 * Moves remote values through two stages: ReadFile fills `_fetched` from the file, and Activate
 * copies that to `_active`, which the getters read. A fetch alone therefore changes no value the
 * game sees.
 */
#include "platform/remote/LocalRemoteValues.h"

#include "engine/base/Log.h"
#include "engine/storage/DataFolder.h"
#include "engine/storage/Serialize.h"

namespace QuorvexGames::Platform {

LocalRemoteValues::LocalRemoteValues() {
    ReadFile();
    _active = _fetched;
}

bool LocalRemoteValues::ReadFile() {
    constexpr std::string_view name = "remote_config.json";
    try {
        RemoteValues values;
        // A file that does not exist reads as an empty object and counts as a success.
        FromJson(values, DataFolder::Instance().Read(name).value_or("{}"), name, Reading::Config);
        // Only a fully parsed file gets here, so a broken one leaves the earlier values in place.
        _fetched = std::move(values);
        return true;
    } catch (const std::exception& error) {
        Log::Warning("Cannot read the remote values: {}", error.what());
        return false;
    }
}

Task<> LocalRemoteValues::SetDefaults(RemoteValues defaults) {
    _defaults = std::move(defaults);
    co_await NextFrame();
}

Task<> LocalRemoteValues::Fetch(TimeSpan cacheAge) {
    using enum FetchInfo::State;
    co_await NextFrame();
    // A fetch that seems to lie ahead was made before the clock was set back: its age is unknown.
    const TimeSpan age = DateTime::Now() - _info.SuccessTime;
    if (_info.Status == Succeeded && age.Ticks >= 0 && age < cacheAge)
        co_return;
    // The file is read only when `Outcome` is a success. A failure keeps the old `SuccessTime`,
    // but its status makes the next Fetch try again whatever the cache age.
    _info.Status = Outcome == Succeeded && !ReadFile() ? Failed : Outcome;
    if (_info.Status != Succeeded)
        Fail("the remote values could not be fetched");
    _info.SuccessTime = DateTime::Now();
}

Task<bool> LocalRemoteValues::Activate() {
    co_await NextFrame();
    // Compares the values that were active with the fetched ones, so a second call without a fetch
    // between answers false.
    co_return std::exchange(_active, _fetched) != _fetched;
}

} // namespace QuorvexGames::Platform
