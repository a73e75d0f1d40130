#pragma once

#include <optional>
#include <string>

namespace QuorvexGames::Valdrune {

enum class KillViewType { NotPlayer, PlayerOnTheLeft, PlayerOnTheRight, PlayerAssistant };

/// One line of the kill feed, by nicknames.
struct KillInfoModel {
    std::string Killer;
    std::optional<std::string> Assistant;
    std::string Victim;
    KillViewType Type = KillViewType::NotPlayer;
};

} // namespace QuorvexGames::Valdrune
