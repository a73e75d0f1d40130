/*
 * Reads and changes balances through the container's entries; Spend goes through Add, so both
 * announce a change alike.
 */
#include "data/currencies/Treasury.h"

namespace QuorvexGames::Valdrune::Rewards {

BigInteger Treasury::Get(MoneyType currency) {
    return DataContainer::Get(currency).Value();
}

void Treasury::Add(MoneyType currency, const BigInteger& amount) {
    DataContainer::Get(currency).SetValue(Get(currency) + amount);
}

void Treasury::Spend(MoneyType currency, const BigInteger& amount) {
    Add(currency, -amount);
}

void Treasury::OnItemChanged(MoneyType currency) {
    // Treasury's listeners hear the new balance before the record itself announces a change.
    Changed.Raise(currency, Get(currency));
    DataContainer::OnItemChanged(currency);
}

} // namespace QuorvexGames::Valdrune::Rewards
