#pragma once

#include "engine/storage/Record.h"

#include <any>
#include <vector>

namespace QuorvexGames::Valdrune {

/// What the message bus announces.
enum class Message {
    None = 0,
    Home = 10, ///< Back to the merge screen.
    GameStart = 20,
    GameRestart = 30, ///< The player leaves a match.
    NextLevel = 31,
    PlayerFail = 32,
    GameOver = 40,
    Victory = 50, ///< The player has left the result window.
    Revive = 55,
    Pause = 60,            ///< With the `WindowType` that pauses the game, or none for the settings.
    Unpause = 70,          ///< With the same.
    ToggleWindow = 90,     ///< With a `WindowType` and whether it shows.
    ToggleUIElement = 100, ///< With a `UIElementType` and whether it shows.
    ToggleSounds = 110,    ///< With whether they are on.
    ToggleMusic = 120,     ///< With whether it is on.
    ScreenOrientationChanged = 200,
    TutorialMergeStart = 290,
    TutorialDeathmatchStart = 300,
    SkipTutorial = 310,
    HangarEnter = 320,
    AchievementsEnter = 330,
    BattlePass = 340,
    Shop = 350,
    BoostersShop = 360,
    LeaderBoard = 370,
};
ENUM_NAMES(Message, None, Home, GameStart, GameRestart, NextLevel, PlayerFail, GameOver, Victory, Revive, Pause,
           Unpause, ToggleWindow, ToggleUIElement, ToggleSounds, ToggleMusic, ScreenOrientationChanged,
           TutorialMergeStart, TutorialDeathmatchStart, SkipTutorial, HangarEnter, AchievementsEnter, BattlePass, Shop,
           BoostersShop, LeaderBoard)

/// The arguments of a message.
struct Parameters {
    std::vector<std::any> Values;

    /// The argument at `index` among those that are a `T`, or else the default value.
    template <class T>
    T Get(int index = 0) const {
        for (const std::any& value : Values)
            if (const T* match = std::any_cast<T>(&value); match && index-- == 0)
                return *match;
        return {};
    }
};

/// Implemented by an `Object`, whose subscription then ends with it.
class ISubscriber {
public:
    virtual void Reaction(Message message, const Parameters& parameters) = 0;

protected:
    virtual ~ISubscriber() = default;
};

} // namespace QuorvexGames::Valdrune
