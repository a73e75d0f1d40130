#pragma once

#include "data/GameEnums.h"
#include "data/currencies/CurrencyData.h"

namespace QuorvexGames::Common::Currencies {

/// Balances by currency.
template <class TKey, class TValue>
class ITreasury {
public:
    /// Raised with the new balance when one has really changed.
    Event<TKey, TValue> Changed;

    virtual TValue Get(TKey currency) = 0;
    virtual void Add(TKey currency, const TValue& amount) = 0;
    /// Never refuses: the balance may go below 0.
    virtual void Spend(TKey currency, const TValue& amount) = 0;

    bool CanSpend(TKey currency, const TValue& amount) { return Get(currency) >= amount; }

    bool TrySpend(TKey currency, const TValue& amount) {
        const bool canSpend = CanSpend(currency, amount);
        if (canSpend)
            Spend(currency, amount);
        return canSpend;
    }

protected:
    ~ITreasury() = default;
};

} // namespace QuorvexGames::Common::Currencies

namespace QuorvexGames::Valdrune::Rewards {

/// The player's money, of any size.
class Treasury final : public DataContainer<MoneyType, Common::Currencies::BigIntegerContainer<MoneyType>>,
                       public Common::Currencies::ITreasury<MoneyType, BigInteger> {
public:
    using ITreasury::Changed;

    BigInteger Get(MoneyType currency) override;
    void Add(MoneyType currency, const BigInteger& amount) override;
    void Spend(MoneyType currency, const BigInteger& amount) override;

private:
    void OnItemChanged(MoneyType currency) override;

    RECORD(Treasury, (DataContainer))
};

} // namespace QuorvexGames::Valdrune::Rewards

namespace QuorvexGames::Valdrune {
using Rewards::Treasury;
}
