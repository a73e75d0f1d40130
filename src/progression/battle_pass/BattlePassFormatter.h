#pragma once

#include "core/text/StringFormatExtensions.h"

/// Experience is kept in points, and shown in whole stars.
namespace QuorvexGames::Valdrune::BattlePassFormatter {

inline constexpr int ExpPerStar = 100;

constexpr int ConvertExpToStars(int value) {
    return value / ExpPerStar;
}

inline std::string FormatValueForBattlePass(int value) {
    return FormatToK(ConvertExpToStars(value), 1);
}

inline std::string FormatValueWithoutKForBattlePass(int value) {
    return std::to_string(ConvertExpToStars(value));
}

} // namespace QuorvexGames::Valdrune::BattlePassFormatter
