#include "app/boot/CommandLine.h"

#include "core/services/BuildInfoProvider.h"
#include "engine/base/Log.h"
#include "engine/desktop/Application.h"

#include <charconv>

namespace QuorvexGames::Valdrune {

namespace {

template <class Number>
std::optional<Number> ParseWhole(std::string_view text) {
    Number value{};
    const auto [end, error] = std::from_chars(text.begin(), text.end(), value);
    return error == std::errc() && end == text.end() ? std::optional(value) : std::nullopt;
}

} // namespace

IVec2 CommandLine::ParseSize(std::string_view text) {
    constexpr int Least = 100, Most = 8192;
    const auto cross = text.find('x');
    const int width = ParseWhole<int>(text.substr(0, cross)).value_or(0);
    const int height = cross == text.npos ? 0 : ParseWhole<int>(text.substr(cross + 1)).value_or(0);
    if (std::min(width, height) < Least || std::max(width, height) > Most)
        Fail("\"{}\" is no size: give WIDTHxHEIGHT, each from {} to {}", text, Least, Most);
    return {width, height};
}

CommandLine CommandLine::Parse(const std::vector<std::string_view>& arguments) {
    CommandLine line;
    for (auto next = arguments.begin(); next != arguments.end();) {
        const std::string_view argument = *next++;
        const auto value = [&] {
            if (next == arguments.end() || next->empty())
                Fail("{} needs a value", argument);
            return *next++;
        };
        if (argument == "--data-dir") {
            line.DataFolder = value();
        } else if (argument == "--size") {
            line.Size = ParseSize(value());
        } else if (argument == "--seed") {
            if (!(line.Seed = ParseWhole<std::uint64_t>(value())))
                Fail("--seed needs a whole number");
        } else if (argument == "--help") {
            line.WantsHelp = true;
        } else if (argument == "--version") {
            line.WantsVersion = true;
        } else if (argument.starts_with('-') && argument != "-") {
            Fail("unknown option {} (try --help)", argument);
        } else {
            line.Operands.emplace_back(argument);
        }
    }
    return line;
}

int RunProgram(std::string_view name, std::string_view usage, int argc, char** argv,
               const std::function<void(const CommandLine&)>& run,
               const std::function<void(const std::exception&, const std::string& line)>& failed) {
    Application::TuneAllocator();
    std::optional<CommandLine> line;
    try {
        line = CommandLine::Parse({argv + 1, argv + argc});
        if (line->WantsHelp)
            fmt::print("usage: {} {}\n{}", name, usage, CommandLine::OptionsHelp);
        else if (line->WantsVersion)
            fmt::print("{} {}\n", name, Common::Git::BuildInfoProvider().GetInfo());
        else
            run(*line);
        return 0;
    } catch (const std::exception& error) {
        const std::string shown = fmt::format("{}: {}", name, error.what());
        fmt::print(stderr, "{}\n", shown);
        std::fflush(stderr);
        if (failed)
            failed(error, shown);
        return line ? 1 : 2;
    }
}

} // namespace QuorvexGames::Valdrune
