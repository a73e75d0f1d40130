#pragma once

#include "drive/Driver.h"
#include "support/engine/EngineTest.h"

namespace QuorvexGames::Valdrune {}

namespace QuorvexGames::Testing {

using namespace Valdrune;

/// The whole game on an empty data folder, not yet started, so that a test can first put files there.
class GameTest : public testing::Test {
protected:
    GameTest() { SetLocale("en_US.UTF-8"); }

    /// For the starts from now on.
    static void SetLocale(const char* name) { setenv("LC_ALL", name, 1); }
    /// Starts the game, or quits and starts it again, with the consent popup accepted beforehand, and runs until the
    /// main scene is composed.
    void Launch(double secondsClosed = 0);
    /// Runs steps as `valdrune-drive` does.
    void Play(const std::string& script);

    void WriteFile(const std::string& name, std::string_view content) const;
    /// Empty when there is no such file.
    std::string ReadFile(const std::string& name) const;

    bool PlaysTutorial = false; ///< Otherwise `Launch` starts past it and the battle pass's, with a gun.
    bool EarnsByItself = false; ///< Otherwise there is no automatic income, so that a test can count the cash.
    Action Configure;           ///< For changes to the configuration that the main scene has to find.

    TempFolder Folder;
    LogCapture Logged;
    Drive::Driver Game{{.DataFolder = Folder.Path}};
    Object Owner; ///< For the test's own subscriptions and tasks.
};

} // namespace QuorvexGames::Testing
