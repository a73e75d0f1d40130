#pragma once

#include "core/services/IService.h"
#include "engine/base/BigInteger.h"
#include "engine/scene/Template.h"
#include "ui/widgets/RewardAttractionView.h"

namespace QuorvexGames::Common::Ads {
class AdManager;
}

namespace QuorvexGames::Valdrune {

class ConfigOffersOnMergeDeck;
class DataManager;
class MergeManager;
class OfferOnMergeDeckItem;
class OffersOnMergeDeckView;
class UIManager;

struct OfferOnMergeDeckData {
    int CellIndex = 0;
    Valdrune::MoneyType MoneyType{};

    RECORD(OfferOnMergeDeckData, (), CellIndex, MoneyType)
};

/// Runs the popup of an offer that was picked up. Closing it forfeits the offer.
class CurrencyOfferController final : public Object {
public:
    CurrencyOfferController(const ConfigOffersOnMergeDeck& config, UIManager& uiManager,
                            Common::Ads::AdManager& adManager, RewardAttractionPool& attractions);

    void Show(MoneyType currency, const BigInteger& value);

private:
    void ClaimOffer();
    void OnWatched();
    void CloseWindow();
    void LogStep(std::string_view step) const;

    const ConfigOffersOnMergeDeck& _config;
    Ref<UIManager> _uiManager;
    Common::Ads::AdManager& _adManager;
    RewardAttractionPool& _attractions;
    Ref<OffersOnMergeDeckView> _view;

    MoneyType _currency{};
    BigInteger _value;
};

/// Puts an offer of cash or gems on a free cell after every few purchases, where it lies until it is touched.
class OffersOnMergeDeckService final : public IService {
public:
    OffersOnMergeDeckService(const ConfigOffersOnMergeDeck& config, MergeManager& mergeManager,
                             DataManager& dataManager, CurrencyOfferController& controller);

    void Initialize() override;
    void HandleApplicationFocusChange(bool hasFocus) override;

private:
    /// Drops those whose cell is missing or not free.
    void CreateSavedOffers();
    void SaveOffersData();
    void SpawnOffer();
    void Place(const Template<OfferOnMergeDeckItem>& offer, int cellIndex);
    void OpenMoneyAndGemsOfferWindow(MoneyType currency, int cellIndex);
    BigInteger GetOfferValue(MoneyType currency) const;

    const ConfigOffersOnMergeDeck& _config;
    Ref<MergeManager> _mergeManager;
    DataManager& _dataManager;
    CurrencyOfferController& _controller;

    std::vector<OfferOnMergeDeckData> _offers;
    int _currentClicksAmount = 0, _targetClicksAmount = 0; ///< Purchases since the last offer, and until the next.
    int _spawnsAmount = 0;                                 ///< In this run.
};

} // namespace QuorvexGames::Valdrune
