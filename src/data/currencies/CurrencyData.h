#pragma once

#include "data/saves/DataContainer.h"
#include "engine/base/BigInteger.h"
#include "engine/base/Log.h"

namespace QuorvexGames::Common::Currencies {

/// An entry of a single value, which announces it only when it differs.
template <class TKey, class TValue>
class CurrencyData : public Saves::IChanging<TKey> {
public:
    static constexpr FormerName FormerNames[] = {{"_id", "_currency"}};

    const TValue& Value() const { return _value; }
    void SetValue(TValue value) {
        if (value != _value)
            this->Store(_value, std::move(value));
    }

private:
    TValue _value{};

    RECORD(CurrencyData, (), _id, _value)
};

/// The balance of one currency, saved as decimal text. The base's 32-bit value is the balance in old saves.
template <class TKey>
class BigIntegerContainer : public CurrencyData<TKey, std::uint32_t> {
public:
    /// Not const: the first call moves an old balance over, which is a change.
    BigInteger Value() {
        if (_amount)
            return *_amount;
        if (Legacy::Value() == 0)
            return _amount.emplace(BigInteger::TryParse(_rawValue).value_or(0));
        _rawValue = _amount.emplace(Legacy::Value()).ToString();
        Legacy::SetValue(0);
        return *_amount;
    }

    void SetValue(const BigInteger& amount) {
        if (amount != Value())
            this->Store(_rawValue, _amount.emplace(amount).ToString());
    }

    /// A fresh entry's balance is none, which files hold as null or empty and which reads as 0, or as the old balance.
    static constexpr const char* MayBeNull[] = {"_rawValue"};

    /// A balance that is no whole number is damage rather than none, so the record is refused and its last good copy
    /// read. An empty text is a fresh entry's, which is written as it is.
    void Validate() const {
        if (!_rawValue.empty() && !BigInteger::TryParse(_rawValue))
            Fail("the balance \"{:.40}\" is no whole number", _rawValue);
    }

private:
    using Legacy = CurrencyData<TKey, std::uint32_t>;

    std::string _rawValue;
    std::optional<BigInteger> _amount;

    RECORD(BigIntegerContainer, (Legacy), _rawValue)
};

} // namespace QuorvexGames::Common::Currencies
