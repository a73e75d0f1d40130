#pragma once

#include "data/GameEnums.h"
#include "engine/canvas/Forward.h"
#include "engine/scene/Component.h"

namespace QuorvexGames::Valdrune {

class ScaleShaker;

/// The header of the menus: the cash and gem counters, and the way to the settings.
class CurrencyGroup final : public Component {
public:
    Ref<GameObject> RootPanel; ///< Hidden in matches.
    Ref<Button> CoinsButton, GemsButton, SettingsButton;
    Ref<Label> CoinsLabel, GemsLabel;
    Ref<Transform> CoinsIcon, GemsIcon; ///< Where flying currency lands.
    Ref<ScaleShaker> GemsPanelScaleShaker;

    static CurrencyGroup& Build(GameObject& root);

    /// Whether the counters lead to the shop, and show a plus.
    void ShowShopButtons(bool areShown);

    /// Null for a currency without a counter.
    Label* GetLabel(MoneyType currency) const {
        return currency == MoneyType::Cash ? CoinsLabel.Get() : currency == MoneyType::Gems ? GemsLabel.Get() : nullptr;
    }
};

} // namespace QuorvexGames::Valdrune
