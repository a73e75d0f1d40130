#pragma once

#include "engine/storage/Resources.h"

namespace QuorvexGames::Valdrune {

/// The names of bots and of the leaderboard's other players.
class ConfigRobotNicknames final : public ConfigAsset {
public:
    std::string _sheetId; ///< Of the spreadsheet that valdrune-nicknames fills the list from.
    std::vector<std::string> _nicknamesFromDoc;

    /// The whole list in a new random order.
    std::vector<std::string> Shuffled() const;

    RECORD(ConfigRobotNicknames, (), _sheetId, _nicknamesFromDoc)
};

} // namespace QuorvexGames::Valdrune
