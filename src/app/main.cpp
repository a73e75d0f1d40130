/*
 * Starts the game and keeps it running: the parsed command line goes to Play, which builds an App
 * and runs the desktop loop until that ends with something other than a restart. The saves go to
 * the folder given as an option, or else to one worked out from the environment.
 */
#include "app/App.h"
#include "app/boot/CommandLine.h"
#include "engine/base/Log.h"
#include "engine/desktop/Application.h"
#include "engine/desktop/DesktopLoop.h"
#include "engine/storage/DataFolder.h"

#include <random>

using namespace QuorvexGames;
using namespace QuorvexGames::Valdrune;

namespace {

std::filesystem::path DefaultDataFolder() {
    // An empty or relative path fails the test for a leading slash, and HOME is tried next.
    if (const char* data = std::getenv("XDG_DATA_HOME"); data && *data == '/')
        return std::filesystem::path(data) / "valdrune";
    if (const char* home = std::getenv("HOME"); home && *home)
        return std::filesystem::path(home) / ".local/share/valdrune";
    Fail("there is no home folder for the saves: give --data-dir");
}

void Play(const CommandLine& line) {
    if (!line.Operands.empty())
        Fail("unexpected argument {} (try --help)", line.Operands.front());
    // The request starts as Restart so that the body runs at least once. The App is local to the
    // body, so the old one is destroyed before the next is built. Without a given seed, each round
    // draws a new one.
    for (auto request = Runtime::Request::Restart; request == Runtime::Request::Restart;) {
        App app({.DataFolder = line.DataFolder ? *line.DataFolder : DefaultDataFolder(),
                 .WindowSize = line.Size,
                 .Seed = line.Seed.value_or(std::random_device()()),
                 .Headless = false});
        request = RunDesktopLoop(Runtime::Instance());
    }
}

} // namespace

int main(int argc, char** argv) {
    return RunProgram("valdrune", "[OPTION...]\nSaves default to $XDG_DATA_HOME/valdrune.", argc, argv, Play,
                      [](const std::exception& error, const std::string& line) {
                          // Started from the desktop, the player sees no terminal: the line goes to a window too.
                          if (dynamic_cast<const DataFolderError*>(&error))
                              Application::ShowFailure("Valdrune", line);
                      });
}
