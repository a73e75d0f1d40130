#pragma once

#include <string>

namespace QuorvexGames::Common::Git {

/// The label that tells which build this is.
class BuildInfoProvider {
public:
    BuildInfoProvider();

    std::string GetInfo() const { return "v" + _version + " - " + _commit; }

private:
    std::string _version;
    std::string _commit = "xxxxx";
};

} // namespace QuorvexGames::Common::Git
