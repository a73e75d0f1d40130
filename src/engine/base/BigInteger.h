#pragma once

#include "engine/Forward.h"

#include <fmt/format.h>

#include <compare>
#include <concepts>
#include <cstdint>
#include <limits>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace QuorvexGames::Engine {

/// A signed whole number of any size. One that fits 64 bits allocates nothing. In a file it is its decimal text.
class BigInteger {
public:
    BigInteger() = default;
    template <std::signed_integral T>
    BigInteger(T value) : _small(value) {}
    template <std::unsigned_integral T>
    BigInteger(T value) : BigInteger(FromUnsigned(value)) {}

    /// Drops the fraction. Not-a-number gives 0, and an infinity the largest finite number of its sign.
    static BigInteger FromDouble(double value);
    /// Decimal digits with one optional sign; white space around them is ignored. `Parse` throws on anything else.
    static std::optional<BigInteger> TryParse(std::string_view text);
    static BigInteger Parse(std::string_view text);

    std::string ToString() const;
    /// Infinite beyond the type's range.
    double ToDouble() const;
    float ToFloat() const;
    /// These three saturate.
    std::int64_t ToInt64() const;
    int ToInt() const;
    std::uint32_t ToUInt() const;

    friend BigInteger operator+(const BigInteger& a, const BigInteger& b);
    friend BigInteger operator-(const BigInteger& a, const BigInteger& b);
    friend BigInteger operator*(const BigInteger& a, const BigInteger& b);
    /// Both round towards zero, and throw when `b` is 0.
    friend BigInteger operator/(const BigInteger& a, const BigInteger& b);
    friend BigInteger operator%(const BigInteger& a, const BigInteger& b);
    friend std::strong_ordering operator<=>(const BigInteger& a, const BigInteger& b);
    friend bool operator==(const BigInteger& a, const BigInteger& b) { return (a <=> b) == 0; }

    BigInteger operator-() const { return BigInteger() - *this; }
    BigInteger& operator+=(const BigInteger& other) { return *this = *this + other; }
    BigInteger& operator-=(const BigInteger& other) { return *this = *this - other; }
    BigInteger& operator*=(const BigInteger& other) { return *this = *this * other; }
    BigInteger& operator/=(const BigInteger& other) { return *this = *this / other; }

private:
    struct Large;

    static BigInteger FromUnsigned(std::uint64_t value);

    std::int64_t _small = 0;
    std::shared_ptr<const Large> _large; ///< Set exactly when the number does not fit `_small`.
};

} // namespace QuorvexGames::Engine

template <>
struct fmt::formatter<QuorvexGames::Engine::BigInteger> : formatter<string_view> {
    auto format(const QuorvexGames::Engine::BigInteger& value, format_context& context) const {
        return formatter<string_view>::format(value.ToString(), context);
    }
};
