#pragma once

#include "engine/base/BigInteger.h"
#include "engine/base/Event.h"

namespace QuorvexGames::Valdrune {

class IncreaseRevenueButtonView;
class IncreaseRevenueView;

class IncreaseRevenueViewModel final : public Object {
public:
    Event<> OpenRequested, CloseRequested, StepForAdRequested, StepForGemsRequested;

    IncreaseRevenueViewModel(IncreaseRevenueView& view, IncreaseRevenueButtonView& buttonView);

    void Initialize(float inactiveAlpha, int sortLayer);
    /// Builds a step for each percentage.
    void SetupDefaultView(const std::vector<int>& values);
    /// Ticks the steps up to that one, which is -1 for none, and offers the next.
    void SetupProgress(int index);
    void Celebrate(int index);
    void SetupTimerValue(float seconds);
    void SetupPriceInGems(int price, const BigInteger& gems);
    /// The lock runs on while the window is closed.
    void SetDelayForIncreaseForRwButton(float seconds);
    void FadeOut(float seconds, Action then);

private:
    Ref<IncreaseRevenueView> _view;
    Ref<IncreaseRevenueButtonView> _buttonView;
    std::vector<std::string> _percentages;
    float _inactiveAlpha = 1;
};

} // namespace QuorvexGames::Valdrune
