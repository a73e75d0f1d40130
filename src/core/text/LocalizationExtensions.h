#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace QuorvexGames::Valdrune::LocalizationExtensions {

// Keys that several screens share.
inline constexpr std::string_view MinutesLocKey = "common.min";
inline constexpr std::string_view SecondsLocKey = "common.sec";
inline constexpr std::string_view HoursLocKey = "common.hour";
inline constexpr std::string_view MinutesShortLocKey = "common.m";
inline constexpr std::string_view SecondsShortLocKey = "common.s";
inline constexpr std::string_view HoursShortLocKey = "common.h";
inline constexpr std::string_view OnlineTimerToResetLocKey = "online.timer";
inline constexpr std::string_view CompletedLocKey = "common.completed";
inline constexpr std::string_view FreeLocKey = "common.free";
inline constexpr std::string_view FreeInLocKey = "common.freein";
inline constexpr std::string_view SkipLocKey = "common.skip";
inline constexpr std::string_view UnlockAtLocKey = "common.unlockAt";
inline constexpr std::string_view UnlockPreviousLocKey = "selectmode.dm.map.previous";
inline constexpr std::string_view LoadingLocKey = "common.loading";

/// White space around the key does not count.
std::string Localize(std::string_view key);
/// Fills the placeholders in the order they appear, whatever they are called.
std::string Localize(std::string_view key, const std::vector<std::string>& localizationParams);

/// "1h 5m", "1h 5m 9s" and "5m 9s".
std::string LocalizeTimeToShort(int hours, int minutes, std::string_view divider = " ");
std::string LocalizeTimeToShort(int hours, int minutes, int seconds, std::string_view divider = " ");
std::string LocalizeTimeLessThenHourToShort(int minutes, int seconds, std::string_view divider = " ");

} // namespace QuorvexGames::Valdrune::LocalizationExtensions

namespace QuorvexGames::Valdrune {
using namespace LocalizationExtensions;
}
