/*
 * Runs a drive script against the game without a window. `main` hands the usage text and `Play` to
 * `RunProgram`; `Play` takes the script from a file or the standard input, starts a driver on the
 * chosen data folder and passes both to `RunScript`. The driver quits after the last step, and
 * what the script dumps goes to the standard output.
 */
#include "app/boot/CommandLine.h"
#include "drive/Driver.h"
#include "drive/Script.h"
#include "engine/storage/TempFolder.h"

#include <fstream>
#include <iostream>

using namespace QuorvexGames;

namespace {

constexpr std::string_view Usage = R"([OPTION...] SCRIPT|-
Plays the game without a window, from an empty data folder unless one is given. A script has a step a line:
  wait SECONDS           until NAME [SECONDS]    tap PLACE             drag PLACE PLACE    type TEXT
  steer DEGREES SECONDS  monkey COUNT            away SECONDS          restart [SECONDS]   resize WxH
  dump                   shot FILE               inspect OBJECT        consent (accepts what a first start asks)
  fight [SECONDS] (plays the current battle)
  merge (drags a part on the merge grid onto its twin, if there are two alike)
  play MINUTES [FOLDER] (plays the whole game as a plain player, who also takes breaks; prints a time line, and saves pictures in FOLDER)
  home (finds the way back to the merge screen)
NAME is an object's name, the end of its path or a "visible text"; PLACE is a NAME, or X Y as in a screenshot.)";

void Play(const Valdrune::CommandLine& line) {
    if (line.Operands.size() != 1)
        Fail("give one script, or - for the standard input (try --help)");
    const std::string& name = line.Operands.front();
    std::ifstream file;
    // The comma opens the file and then tests the stream, so an unreadable path fails before the
    // game is started. For - nothing is opened.
    if (name != "-" && (file.open(name), !file))
        Fail("cannot read {}", name);

    // The driver listens for the game's exceptions, which takes the console's lines away: these are put back.
    const LogListener printer([](LogLevel level, std::string_view text) {
        // When the log prints everything by itself, these lines would come out twice.
        if ((level == LogLevel::Warning || level == LogLevel::Error) && !Log::PrintsEverything())
            Log::Print(level, text);
    });
    // Declared before the driver and so destroyed after it: the driver never outlives the folder
    // it may be using.
    const TempFolder scratch;
    Drive::Driver driver(
        {.DataFolder = line.DataFolder.value_or(scratch.Path), .WindowSize = line.Size, .Seed = line.Seed.value_or(1)});
    driver.Start();
    Drive::RunScript(driver, name == "-" ? std::cin : file, std::cout);
    driver.Quit();
}

} // namespace

int main(int argc, char** argv) {
    return Valdrune::RunProgram("valdrune-drive", Usage, argc, argv, Play);
}
