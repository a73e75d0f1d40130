/*
 * Whole numbers of any size, held as a plain 64-bit integer while they fit and as a shared big
 * number beyond that. The arithmetic operators widen both sides, calculate, and pass the result
 * through Large::Make, which narrows it again where it can. Comparison and the conversions to
 * integers rely on that choice of form.
 */
#include "engine/base/BigInteger.h"

#include "engine/base/Log.h"

#include <boost/multiprecision/cpp_int.hpp>

namespace QuorvexGames::Engine {

namespace {

using Number = boost::multiprecision::number<boost::multiprecision::cpp_int_backend<>, boost::multiprecision::et_off>;
using SmallLimits = std::numeric_limits<std::int64_t>;

} // namespace

struct BigInteger::Large {
    Number Value;

    static Number Of(const BigInteger& number) { return number._large ? number._large->Value : Number(number._small); }

    // Keeps the rule that a value has a `_large` only when it does not fit 64 bits. Anything that
    // builds a result must come through here.
    static BigInteger Make(Number value) {
        if (value >= SmallLimits::min() && value <= SmallLimits::max())
            return value.convert_to<std::int64_t>();
        BigInteger number;
        number._large = std::make_shared<Large>(std::move(value));
        return number;
    }
};

BigInteger BigInteger::FromUnsigned(std::uint64_t value) {
    return Large::Make(value);
}

BigInteger BigInteger::FromDouble(double value) {
    constexpr double largest = std::numeric_limits<double>::max();
    // NaN is caught first, as clamping would let it through. Infinities become the largest finite
    // double, and fractions are cut towards zero, so -2.7 gives -2.
    return std::isnan(value) ? 0 : Large::Make(Number(std::trunc(std::clamp(value, -largest, largest))));
}

std::optional<BigInteger> BigInteger::TryParse(std::string_view text) {
    constexpr std::string_view blanks = " \t\n\v\f\r";
    // Text of nothing but blanks ends up empty here and is turned down below.
    text.remove_prefix(std::min(text.find_first_not_of(blanks), text.size()));
    text = text.substr(0, text.find_last_not_of(blanks) + 1);
    const bool isNegative = text.starts_with('-');
    // One sign is taken off; a second, as in "+-5", fails the test for digits.
    if (isNegative || text.starts_with('+'))
        text.remove_prefix(1);
    if (text.empty() || text.find_first_not_of("0123456789") != std::string_view::npos)
        return std::nullopt;
    // The library reads a leading zero as octal.
    text.remove_prefix(std::min(text.find_first_not_of('0'), text.size() - 1));
    // At least one digit is left, so "000" arrives here as "0".
    const Number value{std::string(text)};
    return Large::Make(isNegative ? -value : value);
}

BigInteger BigInteger::Parse(std::string_view text) {
    if (const std::optional<BigInteger> value = TryParse(text))
        return *value;
    Fail("\"{}\" is no whole number", text);
}

std::string BigInteger::ToString() const {
    return _large ? _large->Value.str() : std::to_string(_small);
}

double BigInteger::ToDouble() const {
    return _large ? _large->Value.convert_to<double>() : double(_small);
}

float BigInteger::ToFloat() const {
    return _large ? _large->Value.convert_to<float>() : float(_small);
}

std::int64_t BigInteger::ToInt64() const {
    if (!_large)
        return _small;
    // A large value lies outside the 64-bit range by Make's rule, so its sign alone decides which
    // limit to answer.
    return _large->Value < 0 ? SmallLimits::min() : SmallLimits::max();
}

int BigInteger::ToInt() const {
    // Values out of range stop at the nearest limit: 3000000000 gives 2147483647.
    return int(std::clamp<std::int64_t>(ToInt64(), std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

std::uint32_t BigInteger::ToUInt() const {
    // Negative values give 0.
    return std::uint32_t(std::clamp<std::int64_t>(ToInt64(), 0, std::numeric_limits<std::uint32_t>::max()));
}

BigInteger operator+(const BigInteger& a, const BigInteger& b) {
    return BigInteger::Large::Make(BigInteger::Large::Of(a) + BigInteger::Large::Of(b));
}

BigInteger operator-(const BigInteger& a, const BigInteger& b) {
    return BigInteger::Large::Make(BigInteger::Large::Of(a) - BigInteger::Large::Of(b));
}

BigInteger operator*(const BigInteger& a, const BigInteger& b) {
    return BigInteger::Large::Make(BigInteger::Large::Of(a) * BigInteger::Large::Of(b));
}

// Rounds towards zero, so -7 / 2 is -3. A zero divisor throws.
BigInteger operator/(const BigInteger& a, const BigInteger& b) {
    return BigInteger::Large::Make(BigInteger::Large::Of(a) / BigInteger::Large::Of(b));
}

// The remainder takes the sign of `a`: -7 % 2 is -1. A zero divisor throws here as well.
BigInteger operator%(const BigInteger& a, const BigInteger& b) {
    return BigInteger::Large::Make(BigInteger::Large::Of(a) % BigInteger::Large::Of(b));
}

std::strong_ordering operator<=>(const BigInteger& a, const BigInteger& b) {
    // Two small values are compared without building big numbers.
    if (!a._large && !b._large)
        return a._small <=> b._small;
    return BigInteger::Large::Of(a).compare(BigInteger::Large::Of(b)) <=> 0;
}

} // namespace QuorvexGames::Engine
