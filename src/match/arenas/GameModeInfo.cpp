/*
 * Builds the list of arenas that a mode offers and works out which of them are open. DMInfo wraps
 * regions and TeamMatchInfo wraps configured arenas, each with a predicate that Status runs anew,
 * so a list follows the player's progress without being rebuilt. The entries keep references to
 * the progress, the player data and the arena assets, which must therefore outlive them.
 */
#include "match/arenas/GameModeInfo.h"

#include "core/text/LocalizationExtensions.h"
#include "data/DataManager.h"
#include "data/UnlockedGameModes.h"
#include "data/config/ConfigSettings.h"
#include "engine/base/Log.h"
#include "match/regions/MapData.h"
#include "match/regions/RegionsConfig.h"
#include "progression/battle_pass/BattlePassFormatter.h"
#include "progression/battle_pass/ConfigBattlePassManager.h"

namespace QuorvexGames::Valdrune {

namespace {

class DMArena final : public ArenaAnnotation {
public:
    // The predicate is created before _level and _region are initialised, which works because the
    // base constructor only stores it. It holds this, so a copied DMArena would still ask the
    // original; the list shares pointers instead.
    DMArena(const RegionSettings& settings, const MapData& progress)
        : ArenaAnnotation(
              *settings._map, [this] { return _region.CurrentRegion() >= _level; }, Localize(UnlockPreviousLocKey)),
          _level(settings._level),
          _maxGames(settings._maxGames),
          _region(progress) {}

    std::string Header() const override {
        // The count appears only in the current region while games remain: with a maximum of 10, 4
        // games give "4/10", and the tenth leaves just the name.
        if (_region.CurrentRegion() != _level || _region.GamesPlayed() >= _maxGames)
            return ArenaName();
        return fmt::format("{} {}/{}", ArenaName(), _region.GamesPlayed(), _maxGames);
    }

    std::vector<MoneyType> Rewards() const override {
        // If gems open at map 3, region 1 offers only cash while the player is in region 2, and
        // both currencies once they reach region 3. Region 4 lists both from the start.
        if (std::max(_level, _region.CurrentRegion()) >= ConfigSettings::Instance().GemsOpeningMap)
            return ArenaAnnotation::Rewards();
        return {MoneyType::Cash};
    }

private:
    int _level, _maxGames;
    const MapData& _region;
};

int RequiredExperience(const ConditionData& condition) {
    if (condition._type != ConditionType::BattlePassLevel)
        Fail("Unsupported condition {}", int(condition._type));
    const std::vector<int>& targets = ConfigBattlePassManager::Instance()._targetExperienceLevels;
    if (condition._intValue < 1 || condition._intValue > int(targets.size()))
        Fail("The battle pass has no level {}", condition._intValue);
    // Levels count from 1 and the table from 0, so level 3 reads entry 2; the check above keeps
    // the index in range.
    return targets[condition._intValue - 1];
}

} // namespace

GameModeAvailability ArenaAnnotation::Status() const {
    return _isUnlocked() ? GameModeAvailability::Enabled : GameModeAvailability::Locked;
}

GameModeAvailability GameModeInfo::GetStatus() const {
    const std::optional<int> index = GetDefaultIndex();
    return index ? Arenas[*index]->Status() : GameModeAvailability::ComingSoon;
}

std::optional<int> GameModeInfo::GetDefaultIndex() const {
    if (Arenas.empty())
        return {};
    int index = int(Arenas.size()) - 1;
    // Stops at index 0 without testing it, so the first arena is the fallback. With the first two
    // of three enabled the result is 1; with none enabled it is 0, and GetStatus then reports
    // Locked.
    while (index > 0 && Arenas[index]->Status() != GameModeAvailability::Enabled)
        --index;
    return index;
}

GameModeInfo DMInfo(const MapData& progress, std::span<const RegionSettings> regions) {
    GameModeInfo info;
    for (const RegionSettings& region : regions)
        info.Arenas.push_back(std::make_shared<DMArena>(region, progress));
    return info;
}

GameModeInfo TeamMatchInfo(DataManager& data, std::span<const ArenaData> arenas, GameMode mode) {
    GameModeInfo info;
    for (const ArenaData& arena : arenas) {
        // Resolved while the list is built, so a bad condition fails here and not at a later
        // status query. The locked text is fixed now as well, unlike the status.
        const int experience = RequiredExperience(arena._condition);
        const auto isUnlocked = [&data, mode, experience] {
            return data.Get<UnlockedGameModes>()->IsUnlocked(mode) && data.Experience >= experience;
        };
        const std::string lockedText =
            fmt::format("{} {}", Localize(UnlockAtLocKey), BattlePassFormatter::FormatValueForBattlePass(experience));
        info.Arenas.push_back(std::make_shared<ArenaAnnotation>(*arena._data, isUnlocked, lockedText));
    }
    return info;
}

} // namespace QuorvexGames::Valdrune
