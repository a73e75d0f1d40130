/*
 * Turns amounts and prices into short display text. Big amounts are shortened by cutting their
 * decimal text, not by dividing, so nothing is rounded. Store prices take a decimal comma and a
 * currency sign or code.
 */
#include "core/text/StringFormatExtensions.h"

#include <cmath>

namespace QuorvexGames::Valdrune::StringFormatExtensions {

namespace {

struct StringFormatData {
    std::size_t Zeros; ///< Of the smallest value that takes the suffix.
    std::string_view Suffix;
};

// Largest first, because the loop stops at the first suffix that fits: with "k" in front, 2500000
// would read "2500.0k" or the like.
constexpr StringFormatData Formats[] = {{9, "b"}, {6, "m"}, {3, "k"}};

} // namespace

std::string FormatToK(const BigInteger& value, int digits) {
    if (digits < 0 || digits > 3)
        throw std::out_of_range("An amount has 0 to 3 decimals");
    // Every divisor is a power of ten, so dividing is cutting the decimal text.
    const std::string text = value.ToString();
    for (const auto& [zeros, suffix] : Formats) {
        // A suffix needs at least one digit before the cut, so "999" passes all three rows and
        // stays whole. Negative amounts are never shortened.
        if (text.front() == '-' || text.size() <= zeros)
            continue;
        const std::string whole = text.substr(0, text.size() - zeros), decimals = text.substr(whole.size(), digits);
        // With `digits` 0 the decimals are empty and count as round, so no bare point is written.
        // 1999 with one digit splits into "1" and "9": "1.9k".
        const bool isRound = decimals.find_first_not_of('0') == std::string::npos;
        return isRound ? fmt::format("{}{}", whole, suffix) : fmt::format("{}.{}{}", whole, decimals, suffix);
    }
    return text;
}

std::string FormatStorePrice(float price, std::string_view currency) {
    std::string number = fmt::format("{:.{}f}", price, std::fmod(price, 1.0f) > 0 ? 2 : 0);
    std::ranges::replace(number, '.', ',');
    if (currency == "USD")
        return "$" + number;
    return currency.empty() ? number : fmt::format("{} {}", currency, number);
}

} // namespace QuorvexGames::Valdrune::StringFormatExtensions
