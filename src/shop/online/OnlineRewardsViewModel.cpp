/*
 * Turns the service's counters into texts, sliders and button states, and passes clicks back to it
 * as events. No progress is kept here: SetupTimerValue redraws from its arguments, while the
 * reward amounts are written by SetupView, which the service calls just before it opens the
 * window. View items, configuration entries and received flags are matched by index, so neither of
 * the last two may be shorter than the view's list.
 */
#include "shop/online/OnlineRewardsViewModel.h"

#include "core/text/LocalizationExtensions.h"
#include "core/text/StringFormatExtensions.h"
#include "engine/base/DateTime.h"
#include "engine/canvas/Image.h"
#include "engine/canvas/Label.h"
#include "engine/canvas/controls/Slider.h"
#include "shop/online/ConfigOnlineRewards.h"
#include "shop/online/OnlineRewardsView.h"

namespace QuorvexGames::Valdrune {

namespace {

/// In the order they are listed.
enum class ItemState { Completed, InProgress, Received };

// 3725 seconds are passed on as 1, 2 and 5, while 125 seconds take the shorter form as 2 and 5.
std::string TimeLeftText(int seconds) {
    const TimeSpan left = TimeSpan::FromSeconds(seconds);
    return left.Hours() > 0 ? LocalizeTimeToShort(left.Hours(), left.Minutes(), left.Seconds())
                            : LocalizeTimeLessThenHourToShort(left.Minutes(), left.Seconds());
}

} // namespace

OnlineRewardsViewModel::OnlineRewardsViewModel(OnlineRewardsView& view, const ConfigOnlineRewards& config)
    : _onlineRewardsView(view), _config(config) {
    view.OpenButton.Button->GetObject().SetActive(true);
    view.OpenButton.Button->Clicked.Subscribe(this, [this] { OpenRequested.Raise(); });
    view.Closed.Subscribe(this, [this] { CloseRequested.Raise(); });
    // The capture copies the current index into the handler and then advances the loop's own, so
    // the first button raises 0 and the second 1. The icon's position is read at the click, since
    // sorting can move the rows.
    for (int index = 0; const OnlineRewardsItemView& item : view.Items)
        item.GetRewardButton->Clicked.Subscribe(this, [this, index = index++, icon = item.RewardIcon] {
            OnRewardReceived.Raise(index, icon->GetTransform().Position());
        });
}

void OnlineRewardsViewModel::SetupView(const BigInteger& currentPartPrice) {
    for (std::size_t i = 0; const OnlineRewardsItemView& item : _onlineRewardsView->Items)
        item.Reward->SetText(FormatToK(_config._onlineRewardsItemsData[i++].CalculateReward(currentPartPrice)));
}

void OnlineRewardsViewModel::SetupTimerValue(int totalSeconds, int timeToReset,
                                             const std::vector<bool>& receivedItems) {
    const OnlineRewardsView& view = *_onlineRewardsView;
    const TimeSpan reset = TimeSpan::FromSeconds(timeToReset);
    view.ResetTimerText->SetText(Localize(OnlineTimerToResetLocKey) + ": " +
                                 LocalizeTimeToShort(reset.Hours(), reset.Minutes()));

    // Sorts by state, and entries of equal state keep the order in which they were added, which is
    // the configuration's.
    std::multimap<ItemState, const OnlineRewardsItemView*> listed;
    for (std::size_t i = 0; i < view.Items.size(); ++i) {
        const OnlineRewardsItemView& item = view.Items[i];
        // With a 5 minute item, 200 seconds played leave 100 and it is in progress; at 300 nothing
        // is left and it is completed. A received flag overrides both.
        const int left = _config._onlineRewardsItemsData[i]._timerInMinutes * 60 - totalSeconds;
        const ItemState state = receivedItems[i] ? ItemState::Received
                                : left > 0       ? ItemState::InProgress
                                                 : ItemState::Completed;
        item.GetRewardButton->GetObject().SetActive(state == ItemState::Completed);
        item.CompleteState->SetActive(state == ItemState::Received);
        item.Slider->GetObject().SetActive(state == ItemState::InProgress);
        item.Slider->SetValue(float(totalSeconds));
        item.ProgressAmount->SetText(left > 0 ? TimeLeftText(left) : Localize(CompletedLocKey));
        listed.emplace(state, &item);
    }
    // Moving each row to the end in turn leaves them all in the sorted order.
    for (const auto& [state, item] : listed)
        item->Root->SetAsLastSibling();

    // The first entry speaks for the whole list: a reward that can be claimed sorts before the
    // rest, so the notification shows if there is one. Otherwise the button repeats the text of
    // the first item in progress, which the loop above has already set.
    const auto [state, first] = listed.empty() ? std::pair(ItemState::Received, nullptr) : *listed.begin();
    view.OpenButton.Notification->SetActive(state == ItemState::Completed);
    view.OpenButton.InfoLabel->SetText(state == ItemState::InProgress ? first->ProgressAmount->Text()
                                                                      : Localize("online.button"));
}

} // namespace QuorvexGames::Valdrune
