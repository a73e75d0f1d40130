#pragma once

#include "engine/scene/Template.h"
#include "ui/windows/Window.h"

namespace QuorvexGames::Valdrune {

class BattlePassItem;
class BattlePassItemInfoPanel;

/// The screen of the track, which climbs from the bottom. A place on it is counted in rows: 0 is the first milestone,
/// 1.5 is halfway from the second to the third, and -1 is the foot.
class BattlePassWindow final : public Window {
public:
    Ref<Button> ButtonHome, ClaimButtonGeneral;
    Ref<ScrollView> BattlePassScrollRect;
    Ref<BattlePassItemInfoPanel> ItemInfoPanel;

    BattlePassWindow() : Window(WindowType::BattlePass) {}
    static BattlePassWindow& Build(GameObject& root);

    /// A new row above the others.
    BattlePassItem& AddItem(const Template<BattlePassItem>& source);
    /// Fills the track up to that place, and puts the player's stars there.
    void ShowProgress(float place, std::string stars);
    /// Makes that row the lowest in view, as far as the ends allow.
    void ScrollTo(int row);
    void UpdateClaimButton(bool isActive);
    void HideInformation();

private:
    void BuildTrack(GameObject& parent);
    void BuildInformation(GameObject& root);

    Ref<RectTransform> _battlePassItemsContainer, _track, _trackFill, _starsContainerTransform;
    Ref<Label> _starsText;
    Ref<GameObject> _infoGeneralPopup, _claimGlitter;
    int _rowCount = 0;
};

} // namespace QuorvexGames::Valdrune
