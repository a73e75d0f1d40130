#pragma once

#include "combat/robot/Robot.h"
#include "match/GameManager.h"
#include "match/modes/GameModeController.h"
#include "support/game/GameTest.h"

namespace QuorvexGames::Testing {

/// The running game, with matches in an open yard that has the markers of every mode.
class MatchTest : public GameTest {
protected:
    void SetUp() override;

    /// The countdown has begun when this returns.
    void Enter(GameMode mode);
    /// Past the countdown, with bots that stand still and never fire: the test makes things happen.
    void EnterQuietMatch(GameMode mode);
    /// Runs until the result window offers both ways out.
    void AwaitResult() { Game.Until("NoThanks", 20); }

    /// A deadly hit, whatever protects the victim.
    static void Kill(Robot& victim, Robot& killer);

    static GameManager& Match() { return GameManager::Instance(); }
    static GameModeController& Rules() { return *Match().CurrentController(); }
    static Robot& Me() { return *Rules().PlayerRating().Robot; }
    /// In the order they were made.
    static Robot& Foe(int index);
    static Robot& Mate(int index);

    /// The text of the label of that name or path end, which must be on the screen.
    std::string TextOf(const std::string& name) const;
    /// The analytics events of that name so far, each a line of JSON.
    static std::vector<std::string> Events(std::string_view name);
};

} // namespace QuorvexGames::Testing
