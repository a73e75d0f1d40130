#pragma once

#include "core/pools/ElementsController.h"
#include "data/rewards/Reward.h"
#include "engine/canvas/Forward.h"

namespace QuorvexGames::Valdrune {

class BattlePassItem;

/// One line of the panel below.
class BattlePassItemInfoReward final : public Component {
public:
    static BattlePassItemInfoReward& Build(GameObject& root);
    void Init(const Reward& reward);

private:
    Ref<Image> _backgroundImage, _icon;
    Ref<Label> _text, _detail;
};

/// A bubble that explains a row's rewards until the next touch.
class BattlePassItemInfoPanel final : public Component {
public:
    static BattlePassItemInfoPanel& Build(GameObject& root);

    /// Does nothing for the row whose bubble this very touch has closed.
    void Show(BattlePassItem& item);
    void Hide();

private:
    void OnUpdate() override;

    Ref<RectTransform> _bubble, _tail;
    Ref<Common::Pools::ContainerWrapper<BattlePassItemInfoReward>> _lines;
    Ref<BattlePassItem> _currentItem, _dismissedItem;
};

} // namespace QuorvexGames::Valdrune
