#pragma once

#include <string>

namespace QuorvexGames::Common::Git {

/// The label that tells which build this is.
class BuildInfoProvider {
public:
    BuildInfoProvider();

    /// With the commit, for developers.
    std::string GetInfo() const { return "v" + _version + " - " + _commit; }
    /// What a player is shown.
    const std::string& Version() const { return _version; }

private:
    std::string _version;
    std::string _commit = "xxxxx";
};

} // namespace QuorvexGames::Common::Git
