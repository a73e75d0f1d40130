#pragma once

#include "engine/base/BigInteger.h"

namespace QuorvexGames::Valdrune::StringFormatExtensions {

/// The short form of an amount, with `digits` decimals (3 at most) that are cut off and never rounded: "999", "1.9k",
/// "1.50m", "1000b".
std::string FormatToK(const BigInteger& value, int digits = 1);

inline std::string FormatForIncome(const BigInteger& value) {
    return FormatToK(value, 2);
}

} // namespace QuorvexGames::Valdrune::StringFormatExtensions

namespace QuorvexGames::Valdrune {
using namespace StringFormatExtensions;
}
