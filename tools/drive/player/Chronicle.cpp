/*
 * Keeps the record of a play and writes it out as a time line, one flushed line for each event, so
 * that the output is complete up to the moment even if the play ends in an exception. Matches are
 * stored in the order they are added, and milestones by name with the time and match number of
 * their first sighting. The summary at the end is computed from the stored matches and the public
 * counters, which the player raises directly. The standing of the saved progress is read from the
 * game's singletons, so the game must be running when a match is added or the summary printed.
 */
#include "drive/player/Chronicle.h"

#include "core/text/StringFormatExtensions.h"
#include "data/DataManager.h"
#include "data/GameDataContainer.h"
#include "data/currencies/Treasury.h"
#include "engine/storage/EnumNames.h"
#include "hangar/merge/MergeManager.h"
#include "match/arenas/LevelManager.h"
#include "match/regions/MapService.h"
#include "progression/leaderboard/RatingManager.h"
#include "ui/tutorial/TutorialDataContainer.h"

#include <ostream>

namespace QuorvexGames::Drive {

using namespace Valdrune;

namespace {

// Fractions of a second are cut off and the hours are not wrapped: 3725.9 gives 1:02:05.
std::string Clock(double time) {
    const int seconds = int(time);
    return fmt::format("{}:{:02}:{:02}", seconds / 3600, seconds / 60 % 60, seconds % 60);
}

std::string Standing() {
    DataManager& data = DataManager::Instance();
    const auto balance = [&](MoneyType type) { return FormatToK(data.GetTreasury().Get(type)); };
    return fmt::format(
        "robot {}/{}/{}, income {}, part {}, pass {} ({} exp), gems {}, talent points {}", data.PlayerBottom.Get(),
        data.PlayerTop.Get(), data.PlayerGun.Get(), FormatToK(MergeManager::Instance().CurrentIncome()),
        FormatToK(MergeManager::Instance().GetCurrentPartPrice()), data.Get<GameDataContainer>()->BattlePassLevel(),
        data.Experience.Get(), balance(MoneyType::Gems), balance(MoneyType::TalentPoints));
}

} // namespace

void Chronicle::Add(const Match& match) {
    // This must come before the match is stored, because `Note` takes the size plus one as the
    // number of the next match. With four matches stored, a mode met for the first time is noted
    // from match 5, which is this very match.
    Note(match.Start, std::string(EnumName(match.Mode)));
    Matches.push_back(match);
    _output << fmt::format("{} match {}, {} in {}: place {}, score {}, deaths {}; {}\n", Clock(match.Start),
                           Matches.size(), EnumName(match.Mode), match.Arena, match.Place, match.Score, match.Deaths,
                           Standing())
            << std::flush;
}

// Meant to be called again and again, since `Note` drops what is already known. The steps are
// compared with >=, so a tutorial that has moved on past the step between two calls is still
// noted. Maps and leagues are noted by their present number alone: going from map 1 to map 3
// between two calls leaves no "map 2".
void Chronicle::NoteProgress(double now) {
    DataManager& data = DataManager::Instance();
    if (data.BoostersTutorialState.Get() >= BoostersTutorialStep::BoosterEquipped)
        Note(now, "boosters");
    if (data.Get<TutorialDataContainer>()->TalentStep() >= TalentsTutorialStep::ResearchStarted)
        Note(now, "talents");
    if (const int map = LevelManager::Instance().MapService->GetCurrentMapLevel(); map > 1)
        Note(now, fmt::format("map {}", map));
    // The rating manager counts leagues from 0 and the time line from 1; the league that everyone
    // starts in is no milestone.
    if (const int league = GlobalLeaderboard::RatingManager::Instance().CurrentLeague() + 1; league > 1)
        Note(now, fmt::format("league {}", league));
}

void Chronicle::Note(double now, const std::string& milestone) {
    // `emplace` leaves an existing entry alone and reports false, so a repeated milestone keeps
    // its first time and prints nothing.
    if (_milestones.emplace(milestone, Milestone{now, int(Matches.size()) + 1}).second)
        _output << fmt::format("{} * {}, from match {}\n", Clock(now), milestone, Matches.size() + 1) << std::flush;
}

void Chronicle::NoteBreak(double now, double hours) {
    ++Breaks;
    _output << fmt::format("{} - closed for {:.1f} hours, after match {}\n", Clock(now), hours, Matches.size())
            << std::flush;
}

std::optional<Chronicle::Milestone> Chronicle::When(const std::string& milestone) const {
    const auto found = _milestones.find(milestone);
    return found == _milestones.end() ? std::nullopt : std::optional(found->second);
}

int Chronicle::Wins(std::size_t from, std::size_t until) const {
    int wins = 0;
    // The end is clamped to the stored matches, so callers may pass a range that runs past them,
    // as the default and the last stretch of the summary do.
    for (std::size_t i = from; i < std::min(until, Matches.size()); ++i)
        wins += Matches[i].Place == 1;
    return wins;
}

void Chronicle::PrintSummary() const {
    constexpr std::size_t Stretch = 10;
    constexpr double Hour = 3600;
    std::vector<int> wins;
    // With 23 matches this gives three numbers, the last one for the remaining three.
    for (std::size_t from = 0; from < Matches.size(); from += Stretch)
        wins.push_back(Wins(from, from + Stretch));
    std::vector<std::string> hours;
    // Groups neighbouring matches that start in the same hour; this relies on their being stored
    // in order of time. Starts at 100, 3500 and 3700 seconds with places 1, 2 and 1 give "1 of 2,
    // 1 of 1". An hour in which no match starts has no entry.
    for (std::size_t from = 0; from < Matches.size();) {
        const auto hour = int(Matches[from].Start / Hour);
        std::size_t until = from;
        while (until < Matches.size() && int(Matches[until].Start / Hour) == hour)
            ++until;
        hours.push_back(fmt::format("{} of {}", Wins(from, until), until - from));
        from = until;
    }
    std::map<Valdrune::GameMode, std::pair<int, int>> modes; // Wins and matches.
    for (const Match& match : Matches) {
        modes[match.Mode].first += match.Place == 1;
        ++modes[match.Mode].second;
    }
    std::vector<std::string> byMode;
    for (const auto& [mode, tally] : modes)
        byMode.push_back(fmt::format("{} {} of {}", EnumName(mode), tally.first, tally.second));
    _output << fmt::format("won {} of {} matches; of each {}: {}; of each hour begun: {}\n", Wins(), Matches.size(),
                           Stretch, fmt::join(wins, " "), fmt::join(hours, ", "))
            << fmt::format("by mode: {}\n", fmt::join(byMode, ", "))
            << fmt::format(
                   "{} purchases; longest wait for one {:.0f} s; {} ads watched, {} interstitials; {} breaks, {} "
                   "offline incomes\n",
                   Purchases, LongestWait, AdsWatched, Interstitials, Breaks, OfflineIncomes)
            << Standing() << std::endl;
}

} // namespace QuorvexGames::Drive
