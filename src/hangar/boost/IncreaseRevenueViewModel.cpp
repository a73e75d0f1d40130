/*
 * Turns clicks in the boost window and on its button into events for the service, and the
 * service's state into labels and visibility. It makes no decision about steps or payment itself.
 * Initialize and SetupDefaultView come first, since later calls use the stored alpha, the built
 * steps and their texts.
 */
#include "hangar/boost/IncreaseRevenueViewModel.h"

#include "core/text/LocalizationExtensions.h"
#include "engine/base/DateTime.h"
#include "engine/base/Log.h"
#include "engine/canvas/Canvas.h"
#include "engine/canvas/Label.h"
#include "hangar/boost/IncreaseRevenueView.h"
#include "services/feedback/FeedbackPlayer.h"
#include "ui/buttons/ButtonRewardedAdCheck.h"
#include "ui/theme/ThemedButton.h"

namespace QuorvexGames::Valdrune {

IncreaseRevenueViewModel::IncreaseRevenueViewModel(IncreaseRevenueView& view, IncreaseRevenueButtonView& buttonView)
    : _view(view), _buttonView(buttonView) {}

void IncreaseRevenueViewModel::Initialize(float inactiveAlpha, int sortLayer) {
    _inactiveAlpha = inactiveAlpha;
    _view->GetCanvas().SetSortingOrder(sortLayer);
    Log::Info("Active alpha: {0}; Inactive alpha: {1}", 1, inactiveAlpha);

    _buttonView->OpenButton->Clicked.Subscribe(this, [this] { OpenRequested.Raise(); });
    _view->Closed.Subscribe(this, [this] { CloseRequested.Raise(); });
    _view->GetForRewardButton->Clicked.Subscribe(this, [this] { StepForAdRequested.Raise(); });
    _view->GetForGemsButton->Clicked.Subscribe(this, [this] { StepForGemsRequested.Raise(); });
}

// The texts are kept in step order, as SetupProgress shows the one of the step held as the current
// boost. They are appended, so a second call would leave the old ones in front.
void IncreaseRevenueViewModel::SetupDefaultView(const std::vector<int>& values) {
    _view->BuildSteps(int(values.size()));
    for (std::size_t i = 0; i < values.size(); ++i)
        _view->ProgressItems[i].PercentsLabel->SetText(_percentages.emplace_back(fmt::format("+{0}%", values[i])));
}

void IncreaseRevenueViewModel::SetupProgress(int index) {
    // With index 1 of four steps, 0 and 1 are ticked, 2 shines with its percentage, and 3 shows
    // its percentage without a frame. With -1 the first step shines.
    for (int i = 0; const IncreaseRevenueProgressItemView& item : _view->ProgressItems) {
        item.CheckmarkImage->SetActive(i <= index);
        item.PercentsLabel->GetObject().SetActive(i > index);
        item.Shine->SetActive(i == index + 1);
        item.Frame->SetActive(i <= index + 1);
        ++i;
    }
    // With four steps this holds at index 3: no next step is left to sell, so both buttons give
    // way to the label.
    const bool isAtTop = index + 1 == int(_view->ProgressItems.size());
    _view->GetForRewardButton->GetObject().SetActive(!isAtTop);
    _view->GetForGemsButton->GetObject().SetActive(!isAtTop);
    _view->MaxProgressLabel->SetActive(isAtTop);
    _view->BoostLabel->SetText(index < 0 ? "+0%" : _percentages[index]);
    // On the merge screen's button the time left takes the place of the caption while a boost is
    // held.
    _buttonView->TimerLabel->GetObject().SetActive(index >= 0);
    _buttonView->OpenButton->Caption->GetObject().SetActive(index < 0);
}

void IncreaseRevenueViewModel::Celebrate(int index) {
    _view->ProgressItems[index].Gained->Play();
}

void IncreaseRevenueViewModel::SetupTimerValue(float seconds) {
    // The lower bound keeps a negative remainder off the labels.
    const int minutes = TimeSpan::FromSeconds(std::max(seconds, 0.0f)).Minutes();
    const std::string text = fmt::format("{0} {1}", minutes, Localize(MinutesLocKey));
    _view->TimerLabel->SetText(text);
    _buttonView->TimerLabel->SetText(text);
}

void IncreaseRevenueViewModel::SetupPriceInGems(int price, const BigInteger& gems) {
    ThemedButton& button = *_view->GetForGemsButton;
    // A balance equal to the price is enough. Otherwise the price fades, the button locks and its
    // shine goes.
    const bool canPay = gems >= price;
    button.Value->SetText(std::to_string(price));
    button.Value->Color.A = canPay ? 1 : _inactiveAlpha;
    button.SetInteractable(canPay);
    _view->GemsShine->SetActive(canPay);
}

void IncreaseRevenueViewModel::SetDelayForIncreaseForRwButton(float seconds) {
    _view->GetForRewardButton->GetObject().RequireComponent<ButtonRewardedAdCheck>().SetDelay(seconds);
}

void IncreaseRevenueViewModel::FadeOut(float seconds, Action then) {
    _view->FadeOut(seconds, std::move(then));
}

} // namespace QuorvexGames::Valdrune
