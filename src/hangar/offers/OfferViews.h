/*
 * Declares the popups for offline income, for cash that is lacking and for offers from the grid.
 * They share fading and payout through OfferWindow, and each Build adds the view to a given object
 * and lays out its controls. Whoever holds a view fills in the amount and listens to its button or
 * to Claimed.
 */
#pragma once

#include "hangar/offers/OfferWindow.h"

// The three popups that hand out a sum.
namespace QuorvexGames::Valdrune {

class FeedbackPlayer;
class ThemedButton;

class OfflineIncomeView final : public OfferWindow {
public:
    Ref<Label> MoneyLabel;
    Ref<ThemedButton> GetButton, GetRewardButton;

    OfflineIncomeView() : OfferWindow(WindowType::OfflineIncome) {}
    static OfflineIncomeView& Build(GameObject& root);
};

class MoneyOfferView final : public OfferWindow {
public:
    Ref<Label> MoneyLabel;
    Ref<Button> GetButton;

    MoneyOfferView() : OfferWindow(WindowType::MoneyOffer) {}
    static MoneyOfferView& Build(GameObject& root);
};

class OffersOnMergeDeckView final : public OfferWindow {
public:
    Event<> Claimed;

    OffersOnMergeDeckView() : OfferWindow(WindowType::MoneyAndGemsOffer) {}
    static OffersOnMergeDeckView& Build(GameObject& root);

    void Setup(MoneyType currency, const BigInteger& value);

private:
    /// The prize as it looks in one currency.
    struct Container {
        MoneyType _currency;
        Ref<GameObject> _container;
        Ref<Label> _label;
    };

    // One entry for each currency, filled by Build; Setup activates the one that matches.
    std::vector<Container> _containers;
};

} // namespace QuorvexGames::Valdrune
