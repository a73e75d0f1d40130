#pragma once

#include "platform/remote/RemoteValues.h"

namespace QuorvexGames::Platform {

/// Takes the values from remote_config.json in the data folder, if there is one. A value of the wrong kind is passed
/// over for its default.
class LocalRemoteValues final : public IRemoteValues {
public:
    /// For tests: how fetches end.
    FetchInfo::State Outcome = FetchInfo::State::Succeeded;

    /// Starts with the file's values, as a service would with those that an earlier run activated.
    LocalRemoteValues();

    Task<> SetDefaults(RemoteValues defaults) override;
    Task<> Fetch(TimeSpan cacheAge) override;
    Task<bool> Activate() override;
    FetchInfo LastFetch() const override { return _info; }
    std::int64_t GetInteger(std::string_view key) const override { return Get<std::int64_t>(key); }
    bool GetBool(std::string_view key) const override { return Get<bool>(key); }

private:
    template <class T>
    T Get(std::string_view key) const {
        for (const RemoteValues* values : {&_active, &_defaults})
            if (const T* value = std::get_if<T>(values->Find(key)))
                return *value;
        return {};
    }

    bool ReadFile();

    RemoteValues _defaults, _fetched, _active;
    FetchInfo _info;
};

} // namespace QuorvexGames::Platform
