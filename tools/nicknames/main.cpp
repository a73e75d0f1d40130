/*
 * Loads the config from its JSON file, has the loader refill the nicknames from the sheet, and
 * writes the result back over the same file. It exits with 2 for a wrong number of arguments and
 * with 1 for any other failure.
 */
#include "engine/storage/Serialize.h"
#include "nicknames/NicknamesLoader.h"

#include <fmt/core.h>

#include <fstream>
#include <sstream>

int main(int argc, char** argv) try {
    using namespace QuorvexGames;
    if (argc != 3) {
        fmt::print(stderr, "usage: valdrune-nicknames HOST FILE\n"
                           "Fills FILE (assets/config/ConfigRobotNicknames.json) from the sheet that its _sheetId "
                           "names on HOST (https://...).\n");
        return 2;
    }
    const std::filesystem::path file = std::filesystem::absolute(argv[2]);
    const std::string name = file.filename();

    Valdrune::ConfigRobotNicknames config;
    FromJson(config, (std::ostringstream() << std::ifstream(file).rdbuf()).str(), name, Reading::Config);
    if (!Valdrune::NicknamesLoader(config, argv[1]).DownloadData())
        return 1;
    // The new text goes to a neighbour first and is renamed over the config only after a
    // successful flush, so a failed write leaves the old config whole.
    const std::filesystem::path temporary = file.string() + ".tmp";
    if (!(std::ofstream(temporary) << ToJson(config, JsonForm::Indented) << '\n' << std::flush))
        throw std::runtime_error("cannot write " + temporary.string());
    std::filesystem::rename(temporary, file);
    fmt::print("{} nicknames\n", config._nicknamesFromDoc.size());
    return 0;
} catch (const std::exception& error) {
    fmt::print(stderr, "valdrune-nicknames: {}\n", error.what());
    return 1;
}
