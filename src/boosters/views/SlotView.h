#pragma once

#include "engine/canvas/Forward.h"
#include "engine/canvas/Sprite.h"
#include "engine/scene/Component.h"
#include "engine/tween/Tween.h"

namespace QuorvexGames::Valdrune {
class FeedbackPlayer;
}

namespace QuorvexGames::Valdrune::Boosters::Views {

/// Where a slot is shown: in the inventory, on the merge screen or in battle.
enum class BoosterSlotType { Shop = 10, MergeMenu = 20, Gameplay = 30 };

/// One booster slot. In battle it is the booster's button, and a marker beside it counts the duration down.
class SlotView final : public Component {
public:
    static constexpr float Size = 190;

    static SlotView& Build(GameObject& root);

    void Initialize(BoosterSlotType type);
    Button& GetButton() const { return *_button; }

    void Equip(Sprite icon, Sprite background);
    void UnEquip();
    /// Shows its price in place of its content.
    void Lock();
    void Unlock();
    bool IsLocked() const { return _locked; }
    std::uint32_t CurrentAmount() const { return _currentAmount; }
    void SetAmount(std::uint32_t amount);

    void Enable();
    /// Also fades it.
    void Disable();
    /// While it is off, touches pass through to the joystick.
    void SetInteractableStatus(bool isInteractable);
    /// Marks it as the slot that the next booster goes to. Does nothing while it is out of the scene.
    void SetHighlightState(bool isHighlighted);

    // The course of a use; times are seconds.
    void PlayUseFeedback();
    void SetActiveState();
    void ShowBoosterDurationInfo(float remaining);
    void SetInactiveState();
    void InitSlider(float cooldown);
    void FillCooldownSlider(float remaining);
    void PlayReadyToUseParticle() { PlayParticle(*_readyToUseParticle); }
    void PlayUnlockParticle() { PlayParticle(*_unlockParticle); }

    /// Slides the marker in with the hint to tap the slot.
    void ShowTutorialInfo();
    void HideMarker();
    /// Takes the marker away at once, and stops the effects.
    void Release();

private:
    void OnDisable() override { Release(); }
    void ShowInfoMarker();
    /// Where the marker comes from and goes to.
    float HiddenMarkerX() const;
    static void PlayParticle(CanvasParticles& effect);

    Ref<Button> _button;
    Ref<CanvasGroup> _canvasGroup;
    Ref<Image> _imageIcon, _slotBackgroundImage, _frame;
    Ref<GameObject> _markerEquip, _markerUnequip, _markerLocked; ///< Of an empty, a filled and a locked slot.
    Ref<Label> _textUnlockPrice, _textAmount;
    Ref<GameObject> _cooldownPanel;
    Ref<Slider> _slider;
    Ref<FeedbackPlayer> _targetFeedbackPlayer, _useFeedbackPlayer;
    Ref<CanvasParticles> _unlockParticle, _readyToUseParticle, _tutorialParticle;
    Ref<RectTransform> _tutorialMarker;
    Ref<GameObject> _tutorialMarkerItem, _infoMarkerItem; ///< The marker's two looks: the hint and the duration.
    Ref<Label> _infoLabel;

    Tween _markerSlide;
    Color _defaultIconColor;
    float _outPosition = 0; ///< The marker's anchored x while it shows.
    std::uint32_t _currentAmount = 0;
    BoosterSlotType _type = BoosterSlotType::Shop;
    bool _locked = false;
    bool _markIsActive = false; ///< The marker shows the duration.
};

} // namespace QuorvexGames::Valdrune::Boosters::Views

namespace QuorvexGames::Valdrune {
using Boosters::Views::BoosterSlotType;
using Boosters::Views::SlotView;
} // namespace QuorvexGames::Valdrune
