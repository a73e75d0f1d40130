#pragma once

#include "boosters/views/BoosterItem.h"
#include "core/util/KeyValuePair.h"
#include "engine/canvas/Forward.h"
#include "engine/scene/Component.h"

#include <optional>

namespace QuorvexGames::Valdrune {

class ScaleShaker;

/// The card of one booster type.
class BoosterItemView final : public Component {
public:
    Event<> InfoPressed, UsePressed, RedirectPressed;
    Ref<Button> _buttonInfo;
    Ref<Transform> _tutorialHandAnchor, _infoAnchor;
    Ref<ScaleShaker> _scaleShaker;

    static BoosterItemView& Build(GameObject& root);
    /// The stars with which the battle pass first gives that type, if it does.
    static std::optional<int> GetBpStarsAmountBoosterType(BoosterType type);

    void Init(std::unique_ptr<BoosterItem> item);
    const ConfigBooster& Config() const { return _item->Config; }
    BoosterItemState State() const { return _item->State(); }
    void SetNewNotification(bool isShown) { _newBoosterMarker->SetActive(isShown); }

private:
    void OnCreate() override;
    void OnStateChanged(BoosterItemState state);
    void SetAmount(std::uint32_t amount);

    Ref<Label> _textName, _textAmount;
    Ref<Image> _imageIcon, _lockedIcon, _hiddenIcon;
    Ref<Button> _buttonUse, _buttonRedirect;
    Ref<GameObject> _details; ///< Name, icon and amount: what a hidden card keeps to itself.
    Ref<GameObject> _newBoosterMarker;
    std::vector<StatePreset<BoosterItemState, Ref<GameObject>>> _boosterStateMarkers;
    std::unique_ptr<BoosterItem> _item;
};

} // namespace QuorvexGames::Valdrune
