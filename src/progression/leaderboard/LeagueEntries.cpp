/*
 * Merges the player into the sorted bots without storing a joint list: a Snapshot holds just the
 * player's row and works out the others when asked.
 */
#include "progression/leaderboard/LeagueEntries.h"

#include "data/DataManager.h"
#include "progression/leaderboard/UserStats.h"

namespace QuorvexGames::Valdrune::GlobalLeaderboard {

void FakeLeaderboard::Update(std::vector<BotEntry> bots) {
    // Best first, as Bots() promises; bots with equal scores keep their given order.
    std::ranges::stable_sort(bots, std::greater{}, &BotEntry::_score);
    Store(_bots, std::move(bots));
}

int Snapshot::Count() const {
    return int(Board->_bots.Bots().size()) + 1;
}

Entry Snapshot::operator[](int index) const {
    if (index == PlayerIndex)
        return {Board->_dataManager.PlayerNickname, Board->_player.Score(), true};
    // Bots below the player sit one place earlier in their own list: with the player at row 2, row
    // 3 reads bot 2. An index out of range throws.
    const BotEntry& bot = Board->_bots.Bots().at(index < PlayerIndex ? index : index - 1);
    return {bot._nick, bot._score};
}

Snapshot LeagueEntries::Current() const {
    // Strictly more, so ties go to the player: 50 cups against 80, 50 and 30 gives row 1.
    const auto isAbove = [this](const BotEntry& bot) { return bot._score > _player.Score(); };
    return {this, int(std::ranges::count_if(_bots.Bots(), isAbove))};
}

} // namespace QuorvexGames::Valdrune::GlobalLeaderboard
