/*
 * Turns wall-clock moments, counted in ticks from the year 1, into local text and back. Moments
 * are built through FromTicks, which clamps them, so the formatting code can rely on a count that
 * is never negative. SaneStamp, LaterStamp and TimeSince compare a stored moment with Now to cope
 * with a clock that was changed.
 */
#include "engine/base/DateTime.h"

#include "engine/base/Log.h"
#include "engine/base/Time.h"

#include <algorithm>
#include <cmath>
#include <ctime>

namespace QuorvexGames::Engine {

namespace {

constexpr std::int64_t TicksPerSecond = TimeSpan::TicksPerSecond;
constexpr std::int64_t SecondsBefore1970 = 62'135'596'800;
constexpr std::int64_t SecondsBefore10000 = 315'537'897'600;

std::tm LocalTime(std::int64_t ticks) {
    const std::time_t seconds = ticks / TicksPerSecond - SecondsBefore1970;
    std::tm local{};
    localtime_r(&seconds, &local);
    return local;
}

} // namespace

TimeSpan TimeSpan::FromSeconds(double seconds) {
    constexpr double longest = SecondsBefore10000;
    // Clamping before the multiplication keeps the product near 3.2e18, which fits 64 bits.
    return {std::isnan(seconds) ? 0 : std::llround(std::clamp(seconds, -longest, longest) * TicksPerSecond)};
}

DateTime DateTime::Now() {
    using Ticks = std::chrono::duration<std::int64_t, std::ratio<1, TicksPerSecond>>;
    const Ticks since1970 = std::chrono::floor<Ticks>(Time::WallNow().time_since_epoch());
    return FromTicks(SecondsBefore1970 * TicksPerSecond + since1970.count());
}

DateTime SaneStamp(DateTime stamp, TimeSpan lead) {
    const DateTime now = DateTime::Now();
    // With a lead of 60 s, a stamp 90 s ahead becomes now and one 30 s ahead stays. A negative
    // lead counts as 0.
    return stamp > now + std::max(lead, TimeSpan()) ? now : stamp;
}

DateTime LaterStamp(DateTime stamp, TimeSpan lead) {
    return std::max(SaneStamp(stamp, lead), DateTime::Now());
}

TimeSpan TimeSince(DateTime stamp) {
    return std::max(DateTime::Now() - stamp, TimeSpan());
}

DateTime DateTime::FromTicks(std::int64_t ticks) {
    DateTime moment;
    moment._ticks = std::clamp<std::int64_t>(ticks, 0, SecondsBefore10000 * TicksPerSecond - 1);
    return moment;
}

std::string DateTime::Format(const char* format) const {
    const std::tm local = LocalTime(_ticks);
    char text[128];
    // When the text does not fit the buffer, strftime returns 0 and the result is empty.
    return {text, std::strftime(text, sizeof text, format, &local)};
}

std::string DateTime::ToString() const {
    // The text cannot hold the seconds that some old offsets have, so the clock time follows the whole minutes.
    const long offset = LocalTime(_ticks).tm_gmtoff / 60;
    // An offset of 53 min 28 s is written as +00:53 and shifts the clock time by just 53 min, so
    // Parse gets the same moment back.
    const std::time_t seconds = _ticks / TicksPerSecond - SecondsBefore1970 + offset * 60;
    std::tm t{};
    gmtime_r(&seconds, &t);
    std::string fraction = fmt::format(".{:07}", _ticks % TicksPerSecond);
    // ".2500000" becomes ".25". For ".0000000" the search gives npos, and npos + 1 is 0, so the
    // whole fraction goes.
    fraction.erase(fraction.find_last_not_of("0.") + 1);
    return fmt::format("{:04}-{:02}-{:02}T{:02}:{:02}:{:02}{}{}{:02}:{:02}", t.tm_year + 1900, t.tm_mon + 1, t.tm_mday,
                       t.tm_hour, t.tm_min, t.tm_sec, fraction, offset < 0 ? '-' : '+', std::abs(offset) / 60,
                       std::abs(offset) % 60);
}

DateTime DateTime::Parse(std::string_view text) {
    const std::string terminated(text);
    // The -1 lets mktime find out by itself whether summer time applies.
    std::tm t{.tm_isdst = -1};
    const char* rest = strptime(terminated.c_str(), "%Y-%m-%dT%H:%M:%S", &t);

    std::int64_t fraction = 0;
    // ".25" gives 2 * 1,000,000 + 5 * 100,000 ticks. From the eighth digit on the unit is 0, so
    // further digits are dropped.
    if (rest && *rest == '.')
        for (std::int64_t unit = TicksPerSecond / 10; *++rest >= '0' && *rest <= '9'; unit /= 10)
            fraction += (*rest - '0') * unit;

    const bool hasOffset = rest && *rest;
    std::tm zone{};
    if (hasOffset)
        rest = strptime(rest, "%z", &zone);
    if (!rest || *rest)
        Fail("\"{}\" is no date and time", text);
    // 13:00 with +01:00 is taken as 13:00 UTC less 3600 s, which is 12:00 UTC.
    const std::int64_t seconds = hasOffset ? timegm(&t) - zone.tm_gmtoff : std::mktime(&t);
    return FromTicks((seconds + SecondsBefore1970) * TicksPerSecond + fraction);
}

} // namespace QuorvexGames::Engine
