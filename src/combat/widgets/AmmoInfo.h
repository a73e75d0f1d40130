#pragma once

#include "combat/widgets/InfoView.h"
#include "core/pools/ElementsController.h"

namespace QuorvexGames::Valdrune {

/// One round of a magazine.
class AmmoMarker final : public Component {
public:
    static AmmoMarker& Build(GameObject& root);

    void SetAmmoReady(bool isReady);
    /// Shows it as being loaded, from 0 to 1.
    void LoadAmmo(float amount);

private:
    Ref<Image> _ammoFill;
    Ref<Animator> _ammoReady;
};

/// The strip of rounds under the player's health bar.
class AmmoInfo final : public InfoView {
public:
    static AmmoInfo& Build(GameObject& root);

    using InfoView::Init;
    void Init(Robot& robot) override;
    void SetInfo(float ammo);
    void Reset() { SetInfo(float(_activeMarkers.size())); }

private:
    void Unbind(Robot& robot) override;

    std::optional<ElementsController<AmmoMarker>> _ammoMarkers;
    std::vector<Ref<AmmoMarker>> _activeMarkers;
};

} // namespace QuorvexGames::Valdrune
