/*
 * Draws a bot's three part levels at random around the player's and keeps the first draw whose
 * total equals the player's or is one less. If no attempt fits, the bot gets the player's own
 * levels.
 */
#include "match/GameManager.h"

#include "combat/parts/ConfigMergeSettings.h"
#include "data/DataManager.h"
#include "engine/base/Random.h"

namespace QuorvexGames::Valdrune {

RobotPartLevelsData GameManager::AutoLevelRobot() const {
    using Levels = std::array<int, 3>;
    // Summed in 64 bits, since three large levels could overflow an int.
    const auto total = [](const Levels& levels) { return std::int64_t(levels[0]) + levels[1] + levels[2]; };
    const ConfigMergeSettings& settings = ConfigMergeSettings::Instance();
    const DataManager& data = DataManager::Instance();
    const Levels player{data.PlayerBottom, data.PlayerTop, data.PlayerGun};

    Levels bot = player;
    for (int attempt = 0; attempt < settings._maxNumberOfAttempts + 2; ++attempt) {
        Levels drawn = player;
        for (int& level : drawn)
            level = std::max(
                (BigInteger(level) + Random::Range(-settings._botsPartsOffset, settings._botsPartsOffset + 1)).ToInt(),
                1);
        // For a player at 5, 5, 5, a draw of 4, 5, 5 passes with a shortfall of 1, while 6, 5, 5
        // gives -1 and is drawn again.
        if (const auto shortfall = total(player) - total(drawn); shortfall == 0 || shortfall == 1) {
            bot = drawn;
            break;
        }
    }
    return settings.GetRobotConfig(bot[0], bot[1], bot[2]);
}

} // namespace QuorvexGames::Valdrune
