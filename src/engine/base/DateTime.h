#pragma once

#include "engine/Forward.h"

#include <compare>
#include <cstdint>
#include <string>
#include <string_view>

namespace QuorvexGames::Engine {

/// A signed length of time, in ticks of 100 ns.
struct TimeSpan {
    static constexpr std::int64_t TicksPerSecond = 10'000'000;

    std::int64_t Ticks = 0;

    /// These saturate at some thousands of years, and give 0 for not-a-number.
    static TimeSpan FromSeconds(double seconds);
    static TimeSpan FromMinutes(double minutes) { return FromSeconds(minutes * 60); }
    static TimeSpan FromHours(double hours) { return FromSeconds(hours * 3600); }

    double TotalSeconds() const { return double(Ticks) / TicksPerSecond; }
    double TotalMinutes() const { return TotalSeconds() / 60; }

    /// Its parts as a clock shows them (0 to 23, 0 to 59), each with the sign of the whole.
    int Hours() const { return int(Ticks / TicksPerSecond / 3600 % 24); }
    int Minutes() const { return int(Ticks / TicksPerSecond / 60 % 60); }
    int Seconds() const { return int(Ticks / TicksPerSecond % 60); }

    TimeSpan operator+(TimeSpan other) const { return {Ticks + other.Ticks}; }
    TimeSpan operator-(TimeSpan other) const { return {Ticks - other.Ticks}; }
    auto operator<=>(const TimeSpan&) const = default;
};

/// A moment on the wall clock, from the year 1 (the default) to 9999. It has no time zone: only its text is local, so
/// differences are right across changes of zone and summer time.
class DateTime {
public:
    static DateTime Now();
    /// Ticks of 100 ns since 0001-01-01 UTC, clamped to the range.
    static DateTime FromTicks(std::int64_t ticks);
    std::int64_t Ticks() const { return _ticks; }

    /// ISO 8601 with the local offset, such as "2030-01-15T13:00:00.25+01:00"; this is its form in files too.
    std::string ToString() const;
    /// A text without an offset is local time. Throws when it is no such date.
    static DateTime Parse(std::string_view text);
    /// The local time in the notation of `strftime`.
    std::string Format(const char* format) const;

    DateTime operator+(TimeSpan span) const { return FromTicks(_ticks + span.Ticks); }
    DateTime operator-(TimeSpan span) const { return FromTicks(_ticks - span.Ticks); }
    TimeSpan operator-(DateTime earlier) const { return {_ticks - earlier._ticks}; }
    auto operator<=>(const DateTime&) const = default;

private:
    std::int64_t _ticks = 0;
};

/// A saved moment from which a wait or an absence counts, made sane for a wall clock that may have been set back or
/// forward since it was taken. One further ahead of now than `lead` (the longest that its wait can be) was taken on a
/// clock that was wrong, and would hold the wait for longer than its own length: that one is taken as now. One less
/// far ahead is kept, since the clock may be the one that is wrong now, and time that goes backwards counts as none.
DateTime SaneStamp(DateTime stamp, TimeSpan lead);

/// The stamp to save now, after `stamp`: the later of it and now, so that a clock set back and right again counts the
/// same time once, but no further ahead than `lead`.
DateTime LaterStamp(DateTime stamp, TimeSpan lead);

/// The time from `stamp` to now, 0 when `stamp` lies ahead.
TimeSpan TimeSince(DateTime stamp);

} // namespace QuorvexGames::Engine
