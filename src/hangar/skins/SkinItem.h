#pragma once

#include "engine/canvas/Forward.h"
#include "engine/scene/Component.h"

namespace QuorvexGames::Valdrune {

class ButtonRewardedAdCheck;
class ConfigSkin;
class ScaleShaker;

/// What an entry of the list of skins offers.
enum class SkinItemState {
    Locked = 0,
    Equip = 10,    ///< Owned, and not worn.
    Unequip = 20,  ///< Worn.
    Equipped = 30, ///< The default skin, worn: it cannot be taken off.
    ForRw = 40,    ///< To be unlocked by ads; it can be tried on.
};

/// One entry of the hangar's list of skins.
class SkinItem final : public Component {
public:
    Ref<Valdrune::ScaleShaker> ScaleShaker;
    Ref<Button> _buttonUse, _tryButton, _watchRewardButton;

    static SkinItem& Build(GameObject& root);

    void Init(const ConfigSkin& config);
    /// Pictures the player's robot as it is now, wearing this skin.
    void ShowRobot();
    const ConfigSkin& Config() const { return *_configSkin; }

    SkinItemState State() const { return _state; }
    void SetState(SkinItemState state);
    /// Shows it as worn, and as owned but not worn.
    void Equip();
    void Unequip() { SetState(SkinItemState::Equip); }
    void SetupRewardState(int current, int target);
    void AddDelayForAd(float seconds);

    bool IsNew() const { return _newSkinMarker->IsActiveSelf(); }
    void SetNewNotification(bool isOn) { _newSkinMarker->SetActive(isOn); }

private:
    const ConfigSkin* _configSkin = nullptr;
    SkinItemState _state = SkinItemState::Locked;
    Ref<Label> _textName, _rwLabel;
    Ref<Image> _imageIcon;
    Ref<GameObject> _newSkinMarker;
    Ref<ButtonRewardedAdCheck> _buttonRewardedAdCheck;
    std::vector<std::pair<SkinItemState, Ref<GameObject>>> _skinItemStateMarkers;
};

} // namespace QuorvexGames::Valdrune
