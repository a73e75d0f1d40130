/*
 * Fills one entry of the skins list from its config and shows the state that the caller hands it.
 * Init comes first, since ShowRobot and Equip read the config that it stores. State changes end in
 * SetState, which keeps the markers and the use button in step with the state.
 */
#include "hangar/skins/SkinItem.h"

#include "engine/canvas/Image.h"
#include "engine/canvas/Label.h"
#include "engine/canvas/controls/Button.h"
#include "hangar/skins/ConfigSkin.h"
#include "ui/buttons/ButtonRewardedAdCheck.h"

namespace QuorvexGames::Valdrune {

void SkinItem::Init(const ConfigSkin& config) {
    // Only the address is kept, so the config has to outlive the entry.
    _configSkin = &config;
    GetObject().Name = config._skinId;
    _textName->SetText(config.SkinDescription());
    ShowRobot();
}

void SkinItem::ShowRobot() {
    // A picture of the same name is the same picture, and is kept rather than painted again.
    if (SkinPicture icon = _configSkin->Icon(); icon.Name != _imageIcon->Sprite.Name)
        _imageIcon->Sprite = std::move(icon);
}

void SkinItem::SetState(SkinItemState state) {
    _state = state;
    for (const auto& [shownIn, marker] : _skinItemStateMarkers)
        marker->SetActive(shownIn == state);
    // Locked, Equip and Unequip leave the button usable.
    _buttonUse->SetInteractable(state != SkinItemState::Equipped && state != SkinItemState::ForRw);
}

void SkinItem::Equip() {
    SetState(_configSkin->_skinType == SkinTypes::Default ? SkinItemState::Equipped : SkinItemState::Unequip);
}

void SkinItem::SetupRewardState(int current, int target) {
    SetState(SkinItemState::ForRw);
    _rwLabel->SetText(fmt::format("{0}/{1}", current, target));
}

void SkinItem::AddDelayForAd(float seconds) {
    _buttonRewardedAdCheck->SetDelay(seconds);
}

} // namespace QuorvexGames::Valdrune
