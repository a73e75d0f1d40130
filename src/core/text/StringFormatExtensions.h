#pragma once

#include "engine/base/BigInteger.h"

namespace QuorvexGames::Valdrune::StringFormatExtensions {

/// The short form of an amount, with `digits` decimals (3 at most) that are cut off and never rounded: "999", "1.9k",
/// "1.50m", "1000b".
std::string FormatToK(const BigInteger& value, int digits = 1);

inline std::string FormatForIncome(const BigInteger& value) {
    return FormatToK(value, 2);
}

/// A price in the store's currency, written one way wherever it shows: "$4,99", "EUR 5", or without a currency the
/// number alone.
std::string FormatStorePrice(float price, std::string_view currency);

} // namespace QuorvexGames::Valdrune::StringFormatExtensions

namespace QuorvexGames::Valdrune {
using namespace StringFormatExtensions;
}
