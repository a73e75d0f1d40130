#include "support/game/GameTest.h"

namespace QuorvexGames::Testing {

using DriverTest = GameTest;

TEST_F(DriverTest, HomeRightAfterTheConsentOfAStartPastTheTutorialFindsTheMergeScreen) {
    Launch();
    // The two steps run in the first frames of the main scene, before it has built its services.
    Game.Restart();
    Play("consent\nhome");
    EXPECT_TRUE(Game.IsOnScreen("LowerButtons/Battle"));
}

// Right after a restart the game is still loading, and the managers of the run before are gone.
TEST_F(DriverTest, APlainPlayerRightAfterARestartWaitsForTheGameBeforeItsSummary) {
    Launch();
    Game.Restart();
    EXPECT_NO_THROW(Play("play 0"));
}

} // namespace QuorvexGames::Testing
