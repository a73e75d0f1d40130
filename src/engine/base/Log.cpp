/*
 * Passes each log line to the standard error stream, to the registered listeners, or to both.
 * Listeners enter and leave a global list by their constructor and destructor, and Write decides
 * about the console from that list before it calls them.
 */
#include "engine/base/Log.h"

#include "engine/async/Cancellation.h"

#include <cstdio>
#include <cstdlib>

namespace QuorvexGames::Engine {

namespace {

std::vector<const LogListener*>& Listeners() {
    // Never destroyed, so that listeners with static lifetime can still unregister during exit.
    [[clang::no_destroy]] static std::vector<const LogListener*> listeners;
    return listeners;
}

} // namespace

bool Log::PrintsEverything() {
    // Read once; later changes to the variable have no effect.
    static const char* const setting = std::getenv("VALDRUNE_LOG");
    return setting && std::string_view(setting) == "info";
}

LogListener::LogListener(Handler handler, Console console) : _handler(std::move(handler)), _console(console) {
    Listeners().push_back(this);
}

LogListener::~LogListener() {
    std::erase(Listeners(), this);
}

void Log::Print(LogLevel level, std::string_view message) {
    // The order must match LogLevel, whose value is the index.
    static constexpr std::array names{"info", "warning", "error", "exception"};
    std::fputs(fmt::format("{}: {}\n", names.at(int(level)), message).c_str(), stderr);
}

void Log::Write(LogLevel level, std::string_view message) {
    // A warning with just a Keep listener is printed; one Replace listener is enough to silence it
    // here.
    const bool hasConsole = std::ranges::count(Listeners(), LogListener::Console::Replace, &LogListener::_console) == 0;
    if (PrintsEverything() || (hasConsole && level != LogLevel::Info))
        Print(level, message);
    // Walks by index because a handler may add a listener, which can reallocate the list.
    for (std::size_t i = 0; i < Listeners().size(); ++i)
        Listeners()[i]->_handler(level, message);
}

void Log::WriteFormatted(LogLevel level, fmt::string_view format, fmt::format_args args) {
    Write(level, fmt::vformat(format, args));
}

void Log::CurrentException() {
    try {
        // Rethrows to sort the exception by type. With no exception being handled, this would
        // terminate the program.
        throw;
    } catch (const OperationCancelled&) {
    } catch (const std::exception& error) {
        Write(LogLevel::Exception, error.what());
    } catch (...) {
        Write(LogLevel::Exception, "unknown exception");
    }
}

} // namespace QuorvexGames::Engine
