#pragma once

#include "data/GameEnums.h"

#include <iosfwd>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace QuorvexGames::Drive {

/// What a player has met, and when. Times are seconds since the play began, ads and popups included.
class Chronicle {
public:
    struct Match {
        double Start = 0;
        Valdrune::GameMode Mode{};
        std::string Arena;
        int Place = 0; ///< The player's, or the team's.
        int Score = 0, Deaths = 0;
    };

    struct Milestone {
        double Time = 0;
        int NextMatch = 0; ///< The number of the first match that is played with it, from 1.
    };

    std::vector<Match> Matches;
    int Purchases = 0, AdsWatched = 0, Interstitials = 0, Breaks = 0, OfflineIncomes = 0;
    /// The longest that the automatic income alone would have taken to pay for the cheapest thing on the desk.
    double LongestWait = 0;

    /// The time line goes to `output` as it happens.
    explicit Chronicle(std::ostream& output) : _output(output) {}

    void Add(const Match& match);
    /// Notes whatever the saved progress has newly reached.
    void NoteProgress(double now);
    /// Only the first time counts.
    void Note(double now, const std::string& milestone);
    /// The game is closed for that long.
    void NoteBreak(double now, double hours);

    std::optional<Milestone> When(const std::string& milestone) const;
    /// First places, in matches `from` up to `until`, counted from 0.
    int Wins(std::size_t from = 0, std::size_t until = SIZE_MAX) const;
    void PrintSummary() const;

private:
    std::ostream& _output;
    std::map<std::string, Milestone> _milestones;
};

} // namespace QuorvexGames::Drive
