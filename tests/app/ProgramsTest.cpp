/*
 * Checks the programs from outside and the parts of the game that matter at its start and end.
 * Some tests run the built executables through a shell and judge exit status, output and files
 * left behind; others start a driver in this process on a damaged copy of the assets, or restart
 * the running game. Each works in the fixture's folder, so the real assets and saves stay
 * untouched.
 */
#include "app/boot/QualityLevelSetter.h"
#include "core/util/ExtensionMethods.h"
#include "data/DataManager.h"
#include "data/currencies/Treasury.h"
#include "drive/SceneTools.h"
#include "engine/base/Assets.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Scene.h"
#include "support/game/GameTest.h"

#include <fstream>
#include <sys/wait.h>

namespace QuorvexGames::Testing {

namespace {

namespace fs = std::filesystem;

struct Outcome {
    // The exit code, or -1 when the shell did not exit normally.
    int Status;
    std::string Output;
};

/// Runs a shell command in the folder of the programs.
Outcome RunCommand(const std::string& command) {
    // The link leads to the running test, whose folder also holds the programs; this works on
    // Linux.
    const fs::path programs = fs::read_symlink("/proc/self/exe").parent_path();
    // The parentheses make one group of the command, so the errors of each part of a pipeline land
    // in the output too. The status is that of the last part, here the program under test.
    FILE* pipe = popen(fmt::format("cd '{}' && ({}) 2>&1", programs.string(), command).c_str(), "r");
    std::string output;
    // An int, because EOF lies outside the range of a character.
    for (int letter; (letter = std::fgetc(pipe)) != EOF;)
        output += char(letter);
    const int status = pclose(pipe);
    return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, output};
}

using ProgramsTest = GameTest;

TEST_F(ProgramsTest, BadInputEndsWithOneLineAndAStatus) {
    // A plain file, so that "file/saves" below can never become a folder.
    WriteFile("file", "");
    // This running game holds the folder, which makes a second one on it answer "already". The
    // display case uses "own" instead, so that it fails for the display and not for the folder.
    Launch();
    const std::string folder = Folder.Path;
    // Status 2 stands for a wrong command line, 1 for a start or a script that fails.
    const std::tuple<std::string, int, const char*> cases[] = {
        {"./valdrune --fast", 2, "unknown option --fast"},
        {"./valdrune --size 0x9", 2, "is no size"},
        {"./valdrune --seed", 2, "needs a value"},
        // These show the line in a window too, which fails quietly where there is no display.
        {"SDL_VIDEODRIVER=offscreen ./valdrune --data-dir " + folder + "/file/saves", 1, "file/saves"},
        {"SDL_VIDEODRIVER=offscreen ./valdrune --data-dir " + folder, 1, "already"},
        {"env -u DISPLAY -u WAYLAND_DISPLAY SDL_VIDEODRIVER=x11 ./valdrune --data-dir " + folder + "/own", 1,
         "display"},
        {"printf 'wait 0.1\\ntap Nothing' | ./valdrune-drive -", 1, "line 2"},
        {"echo 'dance' | ./valdrune-drive -", 1, "unknown step"},
    };
    for (const auto& [command, status, text] : cases) {
        const Outcome outcome = RunCommand(command);
        EXPECT_EQ(outcome.Status, status) << command;
        EXPECT_THAT(outcome.Output, testing::HasSubstr(text)) << command;
        EXPECT_EQ(std::ranges::count(outcome.Output, '\n'), 1) << outcome.Output;
    }
}

TEST_F(ProgramsTest, ABrokenAssetStopsTheStartNamingFileAndField) {
    const fs::path assets = Folder.Path / "assets";
    fs::copy(Assets::Root(), assets, fs::copy_options::recursive);
    // Text where a number belongs. The message must name the file first and the field after it.
    WriteFile("assets/config/ConfigRateUs.json", R"({"_ratingForOpenStore": "four"})");
    Drive::Driver broken({.DataFolder = Folder.Path / "saves", .AssetFolder = assets});
    EXPECT_THAT([&] { broken.Start(); }, testing::ThrowsMessage<std::exception>(
                                             testing::ContainsRegex("ConfigRateUs.json.*_ratingForOpenStore")));
}

TEST_F(ProgramsTest, AMissingOrEmptyFontStopsTheStartNamingTheFile) {
    const fs::path assets = Folder.Path / "assets";
    fs::copy(Assets::Root(), assets, fs::copy_options::recursive);
    // A face that no text of this language draws: only the start's check can find it.
    const fs::path face = assets / "fonts/NotoSansThai-Bold.ttf";
    for (const bool isEmpty : {false, true}) {
        // On the second pass the file is already gone, which remove accepts without an error. The
        // first pass thus starts without the file, the second with one of zero bytes.
        fs::remove(face);
        if (isEmpty)
            WriteFile("assets/fonts/NotoSansThai-Bold.ttf", "");
        Drive::Driver broken({.DataFolder = Folder.Path / "saves", .AssetFolder = assets});
        EXPECT_THAT([&] { broken.Start(); },
                    testing::ThrowsMessage<std::exception>(testing::HasSubstr("fonts/NotoSansThai-Bold.ttf")))
            << isEmpty;
    }
}

TEST_F(ProgramsTest, ATerminalThatClosesEndsTheGameAsSigtermDoesWritingWhatIsPending) {
    for (const char* signal : {"TERM", "HUP"}) {
        const fs::path folder = Folder.Path / signal;
        // The stream below creates the file but not its folders. Each signal gets a folder of its
        // own, so the file checked at the end cannot stem from the other run.
        fs::create_directories(folder / "saves");
        std::ofstream(folder / "saves/preferences.json")
            << R"({"cons":1,"TutorialCompleted":1,"BattlePassTutorialState":2,"PlayerGun":1})";
        // The offline income is stamped when the focus goes, which a quit delivers.
        const Outcome outcome = RunCommand(fmt::format(
            "cd '{0}' && (VALDRUNE_LOG=info SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy timeout 120 "
            "'{2}/valdrune' --data-dir saves >log 2>&1 & game=$!; "
            "for i in $(seq 600); do grep -q 'initialized after basic tutorial' log && break; sleep 0.1; done; "
            "kill -{1} $game; wait $game)",
            folder.string(), signal, fs::read_symlink("/proc/self/exe").parent_path().string()));
        EXPECT_EQ(outcome.Status, 0) << signal << outcome.Output;
        EXPECT_TRUE(fs::exists(folder / "saves/offline_income_data.json")) << signal;
    }
}

TEST_F(ProgramsTest, ARestartWritesWhatIsPendingFirst) {
    Launch();
    const Ref<Object> treasury = DataManager::Instance().GetTreasury();
    // The gems are added at the very end of a frame and the restart follows at once, so no later
    // frame could have saved them.
    Owner.Run(After(EndOfFrame(), [] {
        DataManager::Instance().GetTreasury().Add(MoneyType::Gems, 77);
        ExtensionMethods::RestartAndroid();
    }));
    Game.Step();
    // The old treasury is destroyed, which proves that the 77 below were read back from the file.
    EXPECT_FALSE(treasury);
    EXPECT_EQ(DataManager::Instance().GetTreasury().Get(MoneyType::Gems), 77);
}

TEST_F(ProgramsTest, TheQualityLevelIsThatOfTheFirstRowThatAllowsTheMemory) {
    Game.Start();
    // The limit of the first row is inclusive: 2048 still gets level 0, and 2049 falls through to
    // level 1, as does 1048576.
    for (const auto [memory, level] : {std::pair{2048, 0}, {2049, 1}, {1 << 20, 1}}) {
        QualityLevelSetter::SetQualityLevelOnStart(memory);
        EXPECT_EQ(Renderer::Instance().QualityLevel(), level) << memory;
    }
}

TEST_F(ProgramsTest, TheSceneToolsLookIntoTheRunningGame) {
    Game.Start();
    GameObject& tool = GameObject::Create("Tool");
    tool.AddComponent<Drive::ScreenshotMaker>().makeScreenshot = true;
    Game.Step(3);
    // Three frames leave one picture: the request is used up by the first one taken.
    EXPECT_EQ(std::distance(fs::directory_iterator(Folder.Path / "Screenshots"), {}), 1);
    EXPECT_THAT(Drive::Inspect(*Scene::Instance().Find("LoadingScreen")), testing::HasSubstr("sprite robot\n"));
}

} // namespace

} // namespace QuorvexGames::Testing
