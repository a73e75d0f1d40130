#pragma once

#include "data/config/ConfigRobotNicknames.h"

namespace QuorvexGames::Valdrune {

/// Fills the nickname list from the spreadsheet that it is kept in.
class NicknamesLoader {
public:
    /// `host` is the spreadsheet service, such as "https://sheets.example".
    NicknamesLoader(ConfigRobotNicknames& config, std::string host)
        : _configRobotNicknames(config), _host(std::move(host)) {}

    /// Each line of the sheet, commas and quotes included, becomes a nickname. A failure is logged, answers false and
    /// leaves the list as it was.
    bool DownloadData();

private:
    ConfigRobotNicknames& _configRobotNicknames;
    std::string _host;
};

} // namespace QuorvexGames::Valdrune
