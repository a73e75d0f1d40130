#pragma once

#include "match/arenas/ArenasConfig.h"

#include <optional>
#include <span>

namespace QuorvexGames::Valdrune {

class DataManager;
class MapData;
struct RegionSettings;

enum class GameModeAvailability { ComingSoon = 1, Locked = 2, Enabled = 3 };

/// An arena as the player is offered it. Every answer is that of the moment.
class ArenaAnnotation {
public:
    const std::string LockedText;

    ArenaAnnotation(const ArenaInfo& info, std::function<bool()> isUnlocked, std::string lockedText)
        : LockedText(std::move(lockedText)), _info(info), _isUnlocked(std::move(isUnlocked)) {}
    virtual ~ArenaAnnotation() = default;

    GameModeAvailability Status() const;
    virtual std::vector<MoneyType> Rewards() const { return {MoneyType::Cash, MoneyType::Gems}; }
    virtual std::string Header() const { return ArenaName(); }
    std::string ArenaName() const { return _info.Name(); }
    const Template<Valdrune::Arena>& Arena() const { return _info._location; }
    const Sprite& Preview() const { return _info._preview; }

private:
    const ArenaInfo& _info;
    std::function<bool()> _isUnlocked;
};

/// The arenas that one mode offers.
struct GameModeInfo {
    std::vector<std::shared_ptr<const ArenaAnnotation>> Arenas;

    /// Enabled when any of them is.
    GameModeAvailability GetStatus() const;
    /// The last that is enabled, or else the first; none when there are no arenas.
    std::optional<int> GetDefaultIndex() const;
};

/// A map for each region, open once the player has reached that.
GameModeInfo DMInfo(const MapData& progress, std::span<const RegionSettings> regions);
/// Each is open once the mode is unlocked and its own condition holds.
GameModeInfo TeamMatchInfo(DataManager& data, std::span<const ArenaData> arenas, GameMode mode);

} // namespace QuorvexGames::Valdrune
