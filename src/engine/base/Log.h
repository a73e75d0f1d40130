#pragma once

#include "engine/Forward.h"

#include <fmt/core.h>

#include <functional>
#include <stdexcept>
#include <string_view>

namespace QuorvexGames::Engine {

/// `Exception` is an exception that nobody caught; the driver and the tests treat one as a failure.
enum class LogLevel { Info, Warning, Error, Exception };

namespace Log {

void Write(LogLevel level, std::string_view message);
void WriteFormatted(LogLevel level, fmt::string_view format, fmt::format_args args);
/// Puts a line on the standard error stream, past the listeners.
void Print(LogLevel level, std::string_view message);
/// Whether every line goes to the standard error stream, whoever listens (VALDRUNE_LOG=info): a listener that prints
/// lines itself then leaves them to it.
bool PrintsEverything();

template <class... Args>
void Info(fmt::format_string<Args...> format, Args&&... args) {
    WriteFormatted(LogLevel::Info, format, fmt::make_format_args(args...));
}

template <class... Args>
void Warning(fmt::format_string<Args...> format, Args&&... args) {
    WriteFormatted(LogLevel::Warning, format, fmt::make_format_args(args...));
}

template <class... Args>
void Error(fmt::format_string<Args...> format, Args&&... args) {
    WriteFormatted(LogLevel::Error, format, fmt::make_format_args(args...));
}

/// Inside a catch block: logs the exception as uncaught, unless it is a cancellation.
void CurrentException();

} // namespace Log

/// Receives every log line for as long as it lives. Without a listener, warnings and worse go to the standard error
/// stream; the variable VALDRUNE_LOG=info sends everything there.
class LogListener {
public:
    using Handler = std::function<void(LogLevel, std::string_view)>;

    /// With `Keep`, it does not count as a listener for that rule.
    enum class Console { Replace, Keep };

    explicit LogListener(Handler handler, Console console = Console::Replace);
    ~LogListener();
    LogListener(const LogListener&) = delete;
    LogListener& operator=(const LogListener&) = delete;

private:
    friend void Log::Write(LogLevel, std::string_view);

    Handler _handler;
    Console _console;
};

/// Calls `callback`, logging what it throws: an exception ends one callback, not the frame.
template <class Callback>
void Guarded(Callback&& callback) {
    try {
        callback();
    } catch (...) {
        Log::CurrentException();
    }
}

/// Throws a `std::runtime_error`; for broken set-up and broken content.
template <class... Args>
[[noreturn]] void Fail(fmt::format_string<Args...> format, Args&&... args) {
    throw std::runtime_error(fmt::vformat(format, fmt::make_format_args(args...)));
}

} // namespace QuorvexGames::Engine
