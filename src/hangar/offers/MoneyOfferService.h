#pragma once

#include "core/services/IService.h"
#include "engine/base/BigInteger.h"
#include "ui/widgets/RewardAttractionView.h"

namespace QuorvexGames::Common::Ads {
class AdManager;
}

namespace QuorvexGames::Valdrune {

class ConfigMoneyOffer;
class DataManager;
class IOfferRequester;
class MergeManager;
class MoneyOfferView;
class UIManager;

/// Offers a lump of cash for an ad when the player lacks it for a part or for the next income.
class MoneyOfferService final : public IService {
public:
    MoneyOfferService(Common::Ads::AdManager& adManager, UIManager& uiManager, MergeManager& mergeManager,
                      DataManager& dataManager, const ConfigMoneyOffer& config, IOfferRequester& offerRequester,
                      RewardAttractionPool& attractions);

    void Initialize() override;

private:
    void ShowOffer(const std::string& adPlacement);
    void ClaimOffer();
    void CloseOffer();

    Common::Ads::AdManager& _adManager;
    Ref<UIManager> _uiManager;
    Ref<MergeManager> _mergeManager;
    DataManager& _dataManager;
    const ConfigMoneyOffer& _config;
    IOfferRequester& _offerRequester;
    RewardAttractionPool& _attractions;
    Ref<MoneyOfferView> _view;

    BigInteger _value;
    std::string _adPlacement;
};

} // namespace QuorvexGames::Valdrune
