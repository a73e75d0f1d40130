/*
 * Looks up translated texts and builds short time labels from them. Both the parameter version and
 * the time functions go through the plain `Localize`, so they share its trimming of keys.
 */
#include "core/text/LocalizationExtensions.h"

#include "core/text/Trim.h"
#include "engine/Forward.h"
#include "engine/text/Localization.h"

namespace QuorvexGames::Valdrune::LocalizationExtensions {

std::string Localize(std::string_view key) {
    return Localization::Translate(Trim(key));
}

std::string Localize(std::string_view key, const std::vector<std::string>& localizationParams) {
    return Localization::Substitute(Localize(key), localizationParams);
}

// Numbers are printed as given, with no padding, carrying or dropping of zeros.
std::string LocalizeTimeToShort(int hours, int minutes, std::string_view divider) {
    return fmt::format("{}{}{}{}{}", hours, Localize(HoursShortLocKey), divider, minutes, Localize(MinutesShortLocKey));
}

// The divider is used twice: with the labels h, m and s, the values 0, 75 and 5 and ":" give
// "0h:75m:5s".
std::string LocalizeTimeToShort(int hours, int minutes, int seconds, std::string_view divider) {
    return fmt::format("{}{}{}{}", LocalizeTimeToShort(hours, minutes, divider), divider, seconds,
                       Localize(SecondsShortLocKey));
}

std::string LocalizeTimeLessThenHourToShort(int minutes, int seconds, std::string_view divider) {
    return fmt::format("{}{}{}{}{}", minutes, Localize(MinutesShortLocKey), divider, seconds,
                       Localize(SecondsShortLocKey));
}

} // namespace QuorvexGames::Valdrune::LocalizationExtensions
