#include "core/text/LocalizationExtensions.h"

#include "engine/Forward.h"
#include "engine/text/Localization.h"

namespace QuorvexGames::Valdrune::LocalizationExtensions {

std::string Localize(std::string_view key) {
    constexpr std::string_view blanks = " \t\r\n";
    key.remove_prefix(std::min(key.find_first_not_of(blanks), key.size()));
    return Localization::Translate(key.substr(0, key.find_last_not_of(blanks) + 1));
}

std::string Localize(std::string_view key, const std::vector<std::string>& localizationParams) {
    return Localization::Substitute(Localize(key), localizationParams);
}

std::string LocalizeTimeToShort(int hours, int minutes, std::string_view divider) {
    return fmt::format("{}{}{}{}{}", hours, Localize(HoursShortLocKey), divider, minutes, Localize(MinutesShortLocKey));
}

std::string LocalizeTimeToShort(int hours, int minutes, int seconds, std::string_view divider) {
    return fmt::format("{}{}{}{}", LocalizeTimeToShort(hours, minutes, divider), divider, seconds,
                       Localize(SecondsShortLocKey));
}

std::string LocalizeTimeLessThenHourToShort(int minutes, int seconds, std::string_view divider) {
    return fmt::format("{}{}{}{}{}", minutes, Localize(MinutesShortLocKey), divider, seconds,
                       Localize(SecondsShortLocKey));
}

} // namespace QuorvexGames::Valdrune::LocalizationExtensions
