/*
 * Fills the achievements window and turns its presses into events. SetupView rebuilds the list
 * from the top: ListedTiers picks the tiers and puts them in order, asking IsRobotListed about
 * each robot, and FillViewInfo writes each one into a row. Progress, targets and claims are read
 * from the ledger while the rows are filled, so after a change the rows are stale until SetupView
 * runs again. A press on a row's reward button raises ClaimRequested and grants nothing here.
 */
#include "progression/achievements/AchievementsViewModel.h"

#include "core/text/LocalizationExtensions.h"
#include "core/text/StringFormatExtensions.h"
#include "data/DataManager.h"
#include "engine/storage/EnumNames.h"
#include "ui/theme/Kit.h"

namespace QuorvexGames::Valdrune {

// The config and the ledger are kept by reference, so both must outlive this object.
AchievementsViewModel::AchievementsViewModel(AchievementsView& view, const ConfigAchievements& config,
                                             const AchievementsLedger& ledger)
    : _achievementsView(view),
      _configAchievements(config),
      _ledger(ledger),
      _rows(config._achievementsItemView, view.AchievementsScroll->Content->GetTransform()) {
    view.OpenButton->Clicked.Subscribe(this, [this] { OpenRequested.Raise(); });
    view.Closed.Subscribe(this, [this] { CloseRequested.Raise(); });
}

void AchievementsViewModel::ShowNotification(int amount) {
    _achievementsView->Notification->SetActive(amount > 0);
    _achievementsView->NotificationLabel->SetText(std::to_string(amount));
}

void AchievementsViewModel::SetupView() {
    _rows.Clear();
    for (const AchievementTier tier : ListedTiers())
        FillViewInfo(_rows.Take(), tier);
    ScrollView& list = *_achievementsView->AchievementsScroll;
    // Stop first, so that speed left over from a drag does not carry the list away from the top
    // again.
    list.StopMovement();
    list.Content->SetAnchoredY(0);
}

std::vector<AchievementTier> AchievementsViewModel::ListedTiers() const {
    std::vector<AchievementTier> tiers;
    for (const AchievementsGeneralData& entry : _ledger.FullAchievementsData())
        if (entry.AchievementsType != AchievementsTypes::Merge)
            tiers.push_back(_ledger.CurrentTier(entry));
    if (const AchievementsGeneralData* robots = _ledger.Find(AchievementsTypes::Merge))
        for (AchievementTier tier{robots}; tier.Index < std::ssize(robots->RestrictedData); ++tier.Index)
            if (IsRobotListed(tier))
                tiers.push_back(tier);

    // Claimable tiers move to the front, and `open` is the rest. Reversing the front puts the
    // highest claimable robot first: B, R3 and R4 claimable among A, B, R3, R4, R5 gives R4, R3,
    // B, then A, R5.
    const auto open = std::ranges::stable_partition(tiers, [&](auto tier) { return _ledger.CanClaim(tier); });
    std::reverse(tiers.begin(), open.begin());
    // Within the rest, claimed tiers sink to the end and both halves keep their order.
    std::ranges::stable_partition(open, [&](auto tier) { return !_ledger.IsClaimed(tier); });
    return tiers;
}

bool AchievementsViewModel::IsRobotListed(AchievementTier tier) const {
    // A robot with progress is listed however far it lies outside the window below.
    if (_ledger.Progress(tier) > 0)
        return true;
    // Wide, since a damaged save may hold any level.
    const std::int64_t level = tier.Index + 1, best = DataManager::Instance().MaxMergedRobotLevel;
    // With a closing level of 10 and an offset of 3, a best level of 4 lists levels 2 to 13, and a
    // best of 12 lists 10 to 15.
    const std::int64_t closing = _configAchievements._robotPartLevelForClosingAchievements;
    const std::int64_t offset = _configAchievements._offsetForClosingRobotAchievements;
    const std::int64_t lowest = best < closing ? 0 : best - offset + 1;
    // The robot that the player starts with is no feat.
    return level >= std::max<std::int64_t>(lowest, 2) && level <= std::max(best, closing) + offset;
}

void AchievementsViewModel::FillViewInfo(AchievementsItemView& row, AchievementTier tier) {
    const bool isComplete = _ledger.IsClaimed(tier), canClaim = _ledger.CanClaim(tier);
    const bool isRobot = tier.Type() == AchievementsTypes::Merge;
    row.GetObject().Name = isRobot ? fmt::format("Robot{}", tier.Index + 1) : EnumName(tier.Type());
    row.Frame->Sprite = Theme::PanelShape(canClaim ? Theme::Plain : isComplete ? Theme::Panel : Theme::Raised);
    row.Icon->Sprite = tier.Entry->Icon;
    row.Name->SetText(tier.Title());
    row.Description->SetText(isComplete ? Localize(_configAchievements._achievementsCompletedStatusLocKey)
                                        : tier.Description());
    row.Description->Color = isComplete ? Theme::Go : canClaim ? Color::White() : Theme::Muted;

    const int progress = _ledger.Progress(tier), target = _ledger.Target(tier);
    row.Slider->GetObject().SetActive(!isComplete);
    row.Slider->FillImage->Sprite = Theme::BarShape(canClaim ? Theme::Go : Theme::Main);
    // The range goes before the value, so that the progress is set against this tier's target and
    // not the one the row showed before.
    row.Slider->SetRange(0, float(target));
    row.Slider->SetValue(float(progress));
    row.ProgressAmount->SetText(fmt::format("{}/{}", progress, target));

    row.ClaimState->SetActive(canClaim);
    row.LockedState->SetActive(!canClaim && !isComplete);
    row.CompleteState->GetObject().SetActive(isComplete);
    row.CompleteState->Sprite = _configAchievements._checkmarkIcon;

    ThemedButton& claim = *row.GetRewardButton;
    // Anything but cash gets the gem icon; AchievementsGeneralData::Validate rejects talent
    // points.
    claim.Icon->Sprite = row.LockedRewardIcon->Sprite =
        tier.Entry->MoneyType == MoneyType::Cash ? _configAchievements._coinsIcon : _configAchievements._gemsIcon;
    for (const auto& label : {claim.Value, row.LockedReward})
        label->SetText(FormatToK(tier.Data().Reward, 1));
    // A row taken again may still hold the handler of its former tier, and one press would then
    // claim both.
    claim.Clicked.Unsubscribe(this);
    // The icon's position is read at the press, since the row scrolls. The captured tier points to
    // its entry, which must stay in place as long as the row can be pressed.
    claim.Clicked.Subscribe(
        this, [this, tier, icon = claim.Icon] { ClaimRequested.Raise(tier, icon->GetTransform().Position()); });
}

} // namespace QuorvexGames::Valdrune
