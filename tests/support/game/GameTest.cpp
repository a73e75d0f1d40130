/*
 * Starts and restarts the whole game for a test, and reads and writes files in its data folder.
 * Launch restarts the driver, sets the preferences and configuration, and only then runs frames
 * until the main scene is there.
 */
#include "support/game/GameTest.h"

#include "combat/parts/ConfigMergeSettings.h"
#include "core/bus/EventManager.h"
#include "data/config/ConfigManager.h"
#include "drive/Script.h"
#include "engine/storage/Preferences.h"
#include "services/consent/UserConsentContext.h"

#include <fstream>
#include <iostream>
#include <sstream>

namespace QuorvexGames::Testing {

void GameTest::Launch(double secondsClosed) {
    Game.Restart(secondsClosed);
    Common::Consent::UserConsentContext::SetGdprConsent(true);
    if (!PlaysTutorial) {
        Preferences::SetInt("TutorialCompleted", 1);
        // A stored value is kept across a relaunch, and the default applies only when there is
        // none: a stored 1 stays 1, a missing one becomes 2.
        Preferences::SetInt("BattlePassTutorialState", Preferences::GetInt("BattlePassTutorialState", 2));
        Preferences::SetInt("PlayerGun", Preferences::GetInt("PlayerGun", 1));
    }
    // A delay without end never runs out.
    if (!EarnsByItself)
        ConfigManager::Master()._configMergeSettings.Edit()._autoclickDelay = INFINITY;
    // Comes last, so a test can override the settings above.
    if (Configure)
        Configure();
    Game.Until([] { return EventManager::TryInstance() != nullptr; }, 10, "the main scene");
    Game.Step(3);
}

void GameTest::Play(const std::string& script) {
    std::istringstream lines(script);
    Drive::RunScript(Game, lines, std::cout);
}

void GameTest::WriteFile(const std::string& name, std::string_view content) const {
    // Replaces the whole file, and closes it at the end of the statement, so the content can be
    // read back at once.
    std::ofstream(Folder.Path / name) << content;
}

std::string GameTest::ReadFile(const std::string& name) const {
    std::ostringstream content;
    // A file that did not open adds nothing, so a missing file and an empty one read alike.
    content << std::ifstream(Folder.Path / name).rdbuf();
    return content.str();
}

} // namespace QuorvexGames::Testing
