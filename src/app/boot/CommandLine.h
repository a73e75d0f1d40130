#pragma once

#include "engine/Runtime.h"

#include <optional>

namespace QuorvexGames::Valdrune {

/// The options that the game and its tools share.
struct CommandLine {
    static constexpr std::string_view OptionsHelp = "  --data-dir DIR  where the saves live\n"
                                                    "  --size WxH      the window's size in pixels (540x960)\n"
                                                    "  --seed N        the seed of the random generator\n"
                                                    "  --help          shows this text\n"
                                                    "  --version       shows the version and its commit\n";

    std::optional<std::filesystem::path> DataFolder;
    IVec2 Size = RuntimeOptions().WindowSize;
    std::optional<std::uint64_t> Seed;
    bool WantsHelp = false;
    bool WantsVersion = false;
    std::vector<std::string> Operands;

    /// Without the program's name. Throws, with one line for the user, on what it does not understand.
    static CommandLine Parse(const std::vector<std::string_view>& arguments);
    static IVec2 ParseSize(std::string_view text);
};

/// The frame of a `main`: parses the arguments, answers --help and --version, calls `run`, and turns an exception into
/// one line on the standard error stream and the exit status 1 (2 for bad arguments). `failed` is given the exception
/// and that line once it is written.
int RunProgram(std::string_view name, std::string_view usage, int argc, char** argv,
               const std::function<void(const CommandLine&)>& run,
               const std::function<void(const std::exception&, const std::string& line)>& failed = {});

} // namespace QuorvexGames::Valdrune
