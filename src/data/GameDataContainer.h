#pragma once

#include "data/GameEnums.h"
#include "data/saves/SaveData.h"

namespace QuorvexGames::Valdrune {

/// Counters and last choices, kept mainly as the common parameters of analytics events.
class GameDataContainer final : public ISaveData {
public:
    /// No arena is chosen before the first match.
    static constexpr const char* MayBeNull[] = {"_levelArena"};

    std::uint32_t PlayedMatches() const { return _playedMatches; }
    int LevelCount() const { return _levelCount; }
    int RobotIndex() const { return _robotIndex; }
    int Place() const { return _place; }
    Valdrune::GameMode GameMode() const { return _gameMode; }
    const std::string& LevelArena() const { return _levelArena; }
    int BoostersAmount() const { return _boostersAmount; }
    int Skin() const { return _skin; }
    int BattlePassLevel() const { return _battlePassLevel; }

    void SetPlayedMatches(std::uint32_t value) { Store(_playedMatches, value); }
    void SetLevelCount(int value) { Store(_levelCount, value); }
    void SetRobotIndex(int value) { Store(_robotIndex, value); }
    void SetPlace(int value) { Store(_place, value); }
    void SetGameMode(Valdrune::GameMode value) { Store(_gameMode, value); }
    void SetLevelArena(std::string value) { Store(_levelArena, std::move(value)); }
    void SetBoostersAmount(int value) { Store(_boostersAmount, value); }
    void SetSkin(int value) { Store(_skin, value); }
    void SetBattlePassLevel(int value) { Store(_battlePassLevel, value); }

private:
    std::uint32_t _playedMatches = 1; ///< The number of the match being played, or of the next.
    int _levelCount = 0;              ///< Matches started.
    int _robotIndex = 0;
    int _place = 0;
    Valdrune::GameMode _gameMode{};
    std::string _levelArena;
    int _boostersAmount = 0;
    int _skin = 0; ///< 0 for the default skin, 1 for any other.
    int _battlePassLevel = 0;

    RECORD(GameDataContainer, (), _playedMatches, _levelCount, _robotIndex, _place, _gameMode, _levelArena,
           _boostersAmount, _skin, _battlePassLevel)
};

} // namespace QuorvexGames::Valdrune
