/*
 * Builds JSON lines for events and appends them to a service's file through DataFolder. Write
 * turns the parameters into JSON, Line wraps them with the time and the name, and Append decides
 * whether the line goes out. Note takes the same path but keeps a std::runtime_error from its
 * caller.
 */
#include "platform/analytics/Journal.h"

#include "engine/base/Log.h"
#include "engine/base/Time.h"
#include "engine/storage/DataFolder.h"

#include <fmt/chrono.h>

namespace QuorvexGames::Platform {

std::filesystem::path Journal::Path() const {
    return DataFolder::Instance().PathOf(Name());
}

std::string Journal::Name() const {
    return "analytics/" + _service + ".jsonl";
}

std::string Journal::Line(const std::string& eventName, const std::string& json) {
    const std::tm now = fmt::gmtime(std::chrono::system_clock::to_time_t(Time::WallNow()));
    // `json` goes in as it stands, so it must be valid JSON already; the name is quoted and
    // escaped by JsonOf. The doubled braces come out as single ones.
    return fmt::format(R"({{"time":"{:%FT%TZ}","event":{},"parameters":{}}})", now, JsonOf(eventName), json);
}

void Journal::Append(const std::string& line) const {
    if (!IsAllowed)
        return;
    if (Fails)
        Fail("cannot write {}", Path().string());
    DataFolder::Instance().Append(Name(), line, MaxBytes, "analytics/" + _service + ".old.jsonl");
}

void Journal::Write(const std::string& eventName, const EventParameters& parameters) const {
    Append(Line(eventName, JsonOf(parameters)));
}

void Journal::Note(const std::string& eventName, const EventParameters& parameters) const {
    try {
        Write(eventName, parameters);
    } catch (const std::runtime_error& error) {
        Log::Warning("The event {} is lost: {}", eventName, error.what());
    }
}

} // namespace QuorvexGames::Platform
