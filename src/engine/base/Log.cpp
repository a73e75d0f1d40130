#include "engine/base/Log.h"

#include "engine/async/Cancellation.h"

#include <cstdio>
#include <cstdlib>

namespace QuorvexGames::Engine {

namespace {

std::vector<const LogListener::Handler*>& Listeners() {
    [[clang::no_destroy]] static std::vector<const LogListener::Handler*> listeners;
    return listeners;
}

bool IsVerbose() {
    static const char* const setting = std::getenv("VALDRUNE_LOG");
    return setting && std::string_view(setting) == "info";
}

} // namespace

LogListener::LogListener(Handler handler) : _handler(std::move(handler)) {
    Listeners().push_back(&_handler);
}

LogListener::~LogListener() {
    std::erase(Listeners(), &_handler);
}

void Log::Print(LogLevel level, std::string_view message) {
    static constexpr std::array names{"info", "warning", "error", "exception"};
    std::fputs(fmt::format("{}: {}\n", names.at(int(level)), message).c_str(), stderr);
}

void Log::Write(LogLevel level, std::string_view message) {
    if (IsVerbose() || (Listeners().empty() && level != LogLevel::Info))
        Print(level, message);
    for (std::size_t i = 0; i < Listeners().size(); ++i)
        (*Listeners()[i])(level, message);
}

void Log::WriteFormatted(LogLevel level, fmt::string_view format, fmt::format_args args) {
    Write(level, fmt::vformat(format, args));
}

void Log::CurrentException() {
    try {
        throw;
    } catch (const OperationCancelled&) {
    } catch (const std::exception& error) {
        Write(LogLevel::Exception, error.what());
    } catch (...) {
        Write(LogLevel::Exception, "unknown exception");
    }
}

} // namespace QuorvexGames::Engine
