#pragma once

#include "engine/canvas/Forward.h"
#include "engine/scene/Component.h"
#include "engine/tween/Tween.h"

namespace QuorvexGames::Valdrune {

/// The bar on the merge screen that shows the way to the next reward and opens the track.
class BattlePassButton final : public Component {
public:
    Ref<Button> OpenButton;
    Ref<Transform> StarIcon; ///< Where won stars land.

    static BattlePassButton& Build(GameObject& root);
    /// It stays hidden until the player has that much experience.
    void Init(int firstTarget);

    bool HasNewContent() const { return _hasNewContent; }
    void SetNewItemsAmount(int amount);
    void SetProgress(float progressValue, std::string progressText);
    void SetBounceAnimation(bool value, bool forceRestart);
    /// It does not glow while something waits to be claimed.
    void SetGlowState(bool value);
    void BounceFirstUnlock();

private:
    Ref<Slider> _slider;
    Ref<Label> _progressText, _newItemsAmount;
    Ref<GameObject> _notificationMarker, _glow;
    Ref<Image> _prize;
    Tween scaleSequence;
    bool _hasNewContent = false;
};

} // namespace QuorvexGames::Valdrune
