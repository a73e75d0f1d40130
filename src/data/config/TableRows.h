#pragma once

#include "data/GameEnums.h"
#include "engine/canvas/Sprite.h"

// Rows of the tables that the features' configuration assets hold.
namespace QuorvexGames::Valdrune {

struct CupsData {
    int _place = 0;
    int _cupsAmount = 0;

    RECORD(CupsData, (), _place, _cupsAmount)
};

struct RewardMultiplierByPlace {
    int _place = 0;
    float _multiplier = 0; ///< Of the price of a part.

    RECORD(RewardMultiplierByPlace, (), _place, _multiplier)
};

struct MatchRewardData {
    int _maxPartLevel = 0; ///< The row holds from this level of the player's best part on.
    std::vector<RewardMultiplierByPlace> _rewardMultiplierByPlaceData;

    RECORD(MatchRewardData, (), _maxPartLevel, _rewardMultiplierByPlaceData)
};

struct MedalsData {
    MedalTypes _medalType{};
    std::vector<Sprite> _icons; ///< By place.

    RECORD(MedalsData, (), _medalType, _icons)
};

struct TopStatsByLevelData {
    int _level = 0;
    int _additionalHpValue = 0; ///< What each level adds, from this one on.

    RECORD(TopStatsByLevelData, (), _level, _additionalHpValue)
};

struct GameModeData {
    Valdrune::GameMode GameMode{};
    Sprite GameModeIcon;
    std::string GameModeName; ///< Both are translation keys.
    std::string GameModeDescription;

    RECORD(GameModeData, (), GameMode, GameModeIcon, GameModeName, GameModeDescription)
};

} // namespace QuorvexGames::Valdrune
