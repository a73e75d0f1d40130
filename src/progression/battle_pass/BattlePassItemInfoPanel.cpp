/*
 * Shows a bubble that describes the rewards of one track row, filled and placed anew at each
 * opening. Show takes a pooled line for each reward, sizes the bubble to their number and sets it
 * against the card's upper or lower edge. OnUpdate closes it on a pointer press and remembers
 * which row was open, and Show checks that memory, so a press on the same card closes the bubble
 * without opening it again.
 */
#include "progression/battle_pass/BattlePassItemInfoPanel.h"

#include "data/config/ConfigReferences.h"
#include "engine/input/Input.h"
#include "progression/battle_pass/BattlePassItem.h"
#include "progression/battle_pass/RewardLook.h"
#include "ui/theme/Kit.h"

namespace QuorvexGames::Valdrune {

namespace {

constexpr float LineHeight = 164, Padding = 20;

} // namespace

BattlePassItemInfoReward& BattlePassItemInfoReward::Build(GameObject& root) {
    auto& line = root.AddComponent<BattlePassItemInfoReward>();
    RectTransform::Of(root).SetHeight(LineHeight);
    line._backgroundImage = Ui::Icon(root, {}, 128).At(Anchor::Left);
    line._icon = Ui::Icon(line._backgroundImage, {}, 96).CenterAt(Anchor::Center, 0, 4);
    const auto words = Ui::Column(root, -4).Filling().Stretch({148, 0, 0, 0});
    line._text = Ui::Text(words, {}, {.Face = Font::Heading, .Size = 42, .MinSize = 30}).Left().Colored(Theme::Panel);
    line._detail = Ui::Text(words, {}, Theme::Prose(30)).Left().FitHeight().Colored(Theme::Raised);
    line._detail->Style.LineHeight = 1.15f;
    return line;
}

void BattlePassItemInfoReward::Init(const Reward& reward) {
    const RewardLook look = RewardLook::Of(reward);
    _backgroundImage->Sprite = Theme::CardShape(look.Ground);
    _icon->Sprite = look.Icon;
    // The amount is left out for a reward that can't be multiplied. A description written on the
    // reward itself wins over the general one of its look.
    _text->SetText(reward.CanMultiply() ? fmt::format("{} ×{}", look.Name, FormatAmount(reward)) : look.Name);
    _detail->SetText(reward._rewardDescription.empty() ? look.Detail : reward.RewardDescription());
}

BattlePassItemInfoPanel& BattlePassItemInfoPanel::Build(GameObject& root) {
    auto& panel = root.AddComponent<BattlePassItemInfoPanel>();
    const auto bubble = Ui::Icon(root, "ui/bubble").Size(720, 0).Named("RewardInfo").Hidden();
    panel._bubble = bubble;
    panel._tail = Ui::Icon(bubble, "ui/bubble_tail", 56);
    const auto lines = Ui::Column(bubble, 0).Filling().Stretch({Padding, 0, Padding, 8});
    panel._lines = root.AddComponent<Common::Pools::ContainerWrapper<BattlePassItemInfoReward>>(
        ConfigReferences::Instance()._battlePassItemInfoRewardTemplate, lines->GetTransform());
    return panel;
}

void BattlePassItemInfoPanel::Show(BattlePassItem& item) {
    if (_dismissedItem == &item)
        return;
    _currentItem = item;
    _bubble->GetObject().SetActive(true);
    _lines->Provider().Clear();
    for (const Reward& reward : item.Rewards())
        _lines->Provider().Take().Init(reward);

    // It opens upwards from a row that is low on the screen.
    const Rect card = item.ButtonShowInfo->GetRect().WorldRect();
    // A card centred in the lowest 40% opens its bubble upwards: on a height of 2000, one at y 700
    // does and one at 900 doesn't.
    const bool isAbove = card.Center().y < 0.4f * RectTransform::Of(*this).WorldRect().Size().y;
    _bubble->SetPivot(isAbove ? Anchor::Bottom : Anchor::Top);
    // Two rewards give 2 × 164 + 2 × 20 = 368.
    _bubble->SetHeight(LineHeight * float(item.Rewards().size()) + 2 * Padding);
    // The pivot chosen above lies on the card's edge, so the bubble also grows out of the card
    // when it scales up.
    _bubble->GetTransform().SetPosition({card.Center() + Vec2(0, card.Size().y * (isAbove ? 0.5f : -0.5f)), 0});
    _tail->PlaceCenter(_bubble->Pivot(), {0, isAbove ? -12 : 20}, _tail->Size());
    _tail->GetTransform().SetLocalEuler({0, 0, isAbove ? 0 : 180});
    _bubble->GetTransform().SetLocalScale(0.6f);
    Tweens::Scale(_bubble->GetTransform(), 1, 0.18f).SetEase(Ease::OutBack);
}

void BattlePassItemInfoPanel::Hide() {
    _currentItem = nullptr;
    _bubble->GetObject().SetActive(false);
}

void BattlePassItemInfoPanel::OnUpdate() {
    if (!Input::WasPointerPressed())
        return;
    // This must come before Hide, which clears the current item. A press with no bubble open
    // stores null here, which lets the same row open again.
    _dismissedItem = _currentItem;
    Hide();
}

} // namespace QuorvexGames::Valdrune
