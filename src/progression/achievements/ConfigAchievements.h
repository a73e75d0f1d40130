#pragma once

#include "data/GameEnums.h"
#include "engine/canvas/Sprite.h"
#include "engine/scene/Template.h"
#include "engine/storage/Resources.h"
#include "progression/achievements/AchievementsTypes.h"

namespace QuorvexGames::Valdrune {

class AchievementsItemView;

/// One tier. Both texts are given its amount or, for a robot, its level.
struct AchievementsRestrictedData {
    std::string TitleLocKey;
    int Amount = 0;
    std::string DescriptionLocKey;
    int Reward = 0;
    std::string EventName; ///< For analytics.

    RECORD(AchievementsRestrictedData, (), TitleLocKey, Amount, DescriptionLocKey, Reward, EventName)
};

/// One achievement.
struct AchievementsGeneralData {
    AchievementsTypes AchievementsType{};
    Valdrune::MoneyType MoneyType = MoneyType::Cash;
    bool ShowInMatch = false; ///< Its banners do not wait for the menu.
    Sprite Icon;
    std::vector<AchievementsRestrictedData> RestrictedData; ///< By rising amount.

    void Validate() const;
    RECORD(AchievementsGeneralData, (), AchievementsType, MoneyType, ShowInMatch, Icon, RestrictedData)
};

struct AchievementsByGameModeData {
    AchievementsGameModeTypes GameMode = AchievementsGameModeTypes::Any;
    std::vector<AchievementsGeneralData> AchievementsData;

    RECORD(AchievementsByGameModeData, (), GameMode, AchievementsData)
};

class ConfigAchievements final : public ConfigAsset {
public:
    static constexpr std::string_view LevelParseValue = "'level'";

    std::string _internalEventDataName; ///< The parameter of the analytics event.
    std::vector<AchievementsByGameModeData> _achievementsByGameModeData;
    Sprite _gemsIcon, _coinsIcon, _checkmarkIcon;
    float _achievementIntroduceDuration = 0; ///< Seconds for each banner.
    /// The timing of every count of the header's currencies, in seconds.
    float _delayBeforeAddingAnimation = 0, _delayBetweenBounces = 0, _addingDurationInMenu = 0;
    int _robotPartLevelForClosingAchievements = 0; ///< From this robot level on, the listed robots move with it,
    int _offsetForClosingRobotAchievements = 0;    ///< reaching this many levels to either side.
    Template<AchievementsItemView> _achievementsItemView;

    // The robot tiers that follow the authored ones.
    int _additionalRobotAchievementsSize = 0;
    int _additionalRobotAchievementsReward = 0;
    std::string _additionalRobotAchievementsEventName; ///< With `LevelParseValue` for the level.
    std::string _additionalRobotAchievementsTitleLocKey, _additionalRobotAchievementsDescriptionLocKey;

    std::string _achievementsCompletedStatusLocKey;

    void Validate() const;
    RECORD(ConfigAchievements, (), _internalEventDataName, _achievementsByGameModeData, _gemsIcon, _coinsIcon,
           _checkmarkIcon, _achievementIntroduceDuration, _delayBeforeAddingAnimation, _delayBetweenBounces,
           _addingDurationInMenu, _robotPartLevelForClosingAchievements, _offsetForClosingRobotAchievements,
           _achievementsItemView, _additionalRobotAchievementsSize, _additionalRobotAchievementsReward,
           _additionalRobotAchievementsEventName, _additionalRobotAchievementsTitleLocKey,
           _additionalRobotAchievementsDescriptionLocKey, _achievementsCompletedStatusLocKey)
};

} // namespace QuorvexGames::Valdrune
