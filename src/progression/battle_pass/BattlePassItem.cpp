/*
 * Draws one stop of the track: a star with its target and a card with its rewards. Build creates
 * the empty parts, and Init then sorts the rewards and adds a tile for each. The tiles start
 * without numbers, which RefreshAmounts fills in. SetState stores the state and ShowState derives
 * the card's look from it, while SetReached colours the star separately.
 */
#include "progression/battle_pass/BattlePassItem.h"

#include "data/rewards/ConfigBattlePassItem.h"
#include "progression/battle_pass/BattlePassFormatter.h"
#include "progression/battle_pass/RewardLook.h"
#include "services/feedback/FeedbackPlayer.h"
#include "ui/theme/Kit.h"
#include "ui/windows/UIManager.h"

namespace QuorvexGames::Valdrune {

namespace {

constexpr float SlotSize = 176, SlotGap = 34, CardPadding = 22;

/// Rewards that are a thing, as opposed to an amount.
bool IsPrimary(const Reward& reward) {
    // Boosters can be multiplied and still count as a thing, so they come before plain amounts.
    return !reward.CanMultiply() || reward._rewardType == RewardType::Booster;
}

} // namespace

BattlePassItem& BattlePassItem::Build(GameObject& root) {
    auto& item = root.AddComponent<BattlePassItem>();
    Ui::Icon(root, Theme::Rounded(5)).Size(90, 10).At(Anchor::Left, TrackX).Colored(Theme::Ink.WithAlpha(0.55f));
    item._milestone = Ui::Icon(root, "star", 148).CenterAt(Anchor::Left, TrackX, 6);
    item._targetExperienceText = Ui::Heading(item._milestone, {}, 46).Width(110).CenterAt(Anchor::Center, 0, -6);

    const auto card = Ui::ShapeButton(root, Theme::PanelShape(Theme::Raised)).Stretch({TrackX + 84, 12, 18, 12});
    item.ButtonShowInfo = card.Named("Card");
    const auto content = Ui::Group(card, "Rewards").Stretch({CardPadding, 4, CardPadding, 16});
    item._rewardContainer = content.GetObject().AddComponent<CanvasGroup>();
    item._title = Ui::Heading(content).Named("Title");

    item._lockedMarker = Ui::Icon(card, "lock_grey", 68).CenterAt(Anchor::TopRight, -26, -24);
    item._claimedMarker = Ui::Icon(card, "check", 96).CenterAt(Anchor::TopRight, -34, -32);
    const auto claimable = Ui::Group(card, "Claimable");
    item._newClaimableItemMarker = claimable;
    Ui::Sparkles(claimable, 70).CenterAt(Anchor::Right, -80, 20);
    Ui::Pulse(Ui::Tag(claimable, "pass.claim", Theme::Main).CenterAt(Anchor::TopRight, -84, -20).GetObject(), 0.12f);

    const auto pop = [&face = card->GetTransform(), &star = item._milestone->GetTransform()] {
        return Sequence(face)
            .Append(Tweens::PunchScale(face, Vec3(0.05f), 0.45f))
            .Join(Tweens::PunchScale(star, Vec3(0.35f), 0.45f));
    };
    item._unlockFeedback = root.AddComponent<FeedbackPlayer>().AddTween(pop).AddSound("unlock");
    // There are no rewards yet, so this gives the plain look of the initial state; Init calls it
    // again once they are known.
    item.ShowState();
    return item;
}

void BattlePassItem::Init(int targetExperience, const ConfigBattlePassItem& config) {
    _targetExperienceText->SetText(BattlePassFormatter::FormatValueWithoutKForBattlePass(targetExperience));
    _rewards = config._battlePassRewards;
    // False sorts before true, hence the negations: unlockers first, then other things, then
    // amounts. An amount, a booster and an unlocker come out in reverse, while equals keep their
    // configured order.
    std::ranges::stable_sort(
        _rewards, {}, [](const Reward& reward) { return std::pair(!reward.IsContentUnlocker(), !IsPrimary(reward)); });
    // AddSlots appends to the tiles that are there, so Init is meant to run once for each item.
    AddSlots();
    ShowState();
}

void BattlePassItem::AddSlots() {
    float x = 0;
    for (const Reward& reward : _rewards) {
        const RewardLook look = RewardLook::Of(reward);
        const auto slot = Ui::RewardTile(_rewardContainer, look.Icon, {}, look.Ground, SlotSize);
        slot.Frame.At(Anchor::Left, x);
        if (!reward.CanMultiply())
            slot.Icon.Stretch(Insets::All(14));
        // The first tile gives the title. For later tiles, _amounts has not grown yet, so its size
        // is this reward's index and one less is the reward before. The plus therefore stands
        // where things give way to amounts, in the middle of the gap.
        if (x == 0)
            _title->SetText(look.Name);
        else if (IsPrimary(_rewards[_amounts.size() - 1]) && !IsPrimary(reward))
            Ui::Icon(_rewardContainer, "plus", 56).CenterAt(Anchor::Left, x - SlotGap / 2);
        _amounts.push_back(slot.Amount);
        x += SlotSize + SlotGap;
    }
    // By now x lies one gap past the last tile. One tile ends at 176 and gives x = 210, so the
    // title starts at 198.
    _title->GetRect().Stretch({x - 12, 0, 0, 0});
    _title->Style = Theme::Lettering(_rewards.size() > 1 ? 38 : 50);
    _title->Style.Align = TextAlign::Left;
    _title->Style.Wrap = true;
    // Three tiles or more leave no room for the title.
    _title->SetEnabled(_rewards.size() <= 2);
}

void BattlePassItem::RefreshAmounts() {
    // Both lists have the same length and order after Init, as AddSlots stores one label for each
    // sorted reward.
    for (std::size_t i = 0; i < _rewards.size(); ++i)
        _amounts[i]->SetText(FormatAmount(_rewards[i]));
}

void BattlePassItem::SetState(BattlePassItemState state) {
    // The new state is stored and the old one compared in one step. Setting the same state again
    // returns here, so the unlock feedback does not play twice.
    if (std::exchange(_state, state) == state)
        return;
    ShowState();
    // Elsewhere the item changes silently, as the track is not the current window.
    if (state == BattlePassItemState::Unlocked && UIManager::Instance().CurrentWindow() == WindowType::BattlePass)
        _unlockFeedback->Play();
}

void BattlePassItem::ShowState() {
    const bool isLocked = _state == BattlePassItemState::Locked, isClaimed = _state == BattlePassItemState::Claimed;
    // One reward that cannot be multiplied is enough to give the locked card the premium colour.
    const bool isSpecial = std::ranges::any_of(_rewards, std::not_fn(&Reward::CanMultiply));
    const Color locked = isSpecial ? Theme::Darker(Theme::Premium, 0.3f) : Theme::Raised;
    ButtonShowInfo->Face->Sprite = Theme::PanelShape(isLocked    ? locked
                                                     : isClaimed ? Theme::Panel
                                                                 : Theme::Darker(Theme::Go, 0.15f));
    _rewardContainer->Alpha = isClaimed ? 0.45f : 1;
    _lockedMarker->SetActive(isLocked);
    _claimedMarker->SetActive(isClaimed);
    _newClaimableItemMarker->SetActive(!isLocked && !isClaimed);
}

void BattlePassItem::SetReached(bool value) {
    _milestone->Grey = !value;
    _milestone->Color = value ? Color::White() : Color::Hex(0xB4C4FF);
}

} // namespace QuorvexGames::Valdrune
