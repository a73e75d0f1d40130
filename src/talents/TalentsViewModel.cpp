/*
 * Fills the talent items and the info panel from the configuration and the stored research record.
 * Initialize must come first, since it sets the pointers that the other methods use and subscribes
 * to the items' clicks. A click leads to ShowTalentInfo, which makes the item current, fills the
 * panel and then tells the listeners. UpdateTalentState is the common path for a change of status:
 * it restyles the item, and the panel too when that item is current.
 */
#include "talents/TalentsViewModel.h"

#include "core/text/LocalizationExtensions.h"
#include "data/DataManager.h"
#include "data/currencies/Treasury.h"
#include "engine/base/Log.h"
#include "engine/canvas/Image.h"
#include "engine/canvas/Label.h"
#include "engine/canvas/RectTransform.h"
#include "engine/canvas/controls/ScrollView.h"
#include "engine/canvas/controls/Slider.h"
#include "services/feedback/FeedbackPlayer.h"
#include "talents/TalentConfigs.h"
#include "talents/TalentStates.h"
#include "talents/TalentsDataContainer.h"
namespace QuorvexGames::Valdrune::Talents {

namespace {

// Negative time counts as zero. For example, 3725 seconds give 1, 2 and 5 in the long form, while
// 125 seconds give 2 and 5 in the form without hours.
std::string FormatResearchTime(float seconds) {
    constexpr std::string_view Divider = " : ";
    const TimeSpan time = TimeSpan::FromSeconds(std::max(seconds, 0.0f));
    return time.Hours() > 0 ? LocalizeTimeToShort(time.Hours(), time.Minutes(), time.Seconds(), Divider)
                            : LocalizeTimeLessThenHourToShort(time.Minutes(), time.Seconds(), Divider);
}

} // namespace

void TalentsViewModel::Initialize(TalentsDataContainer& record, DataManager& dataManager,
                                  const TalentConfigsContainer& configs) {
    _record = &record;
    _dataManager = &dataManager;
    _configs = &configs;
    _view->_talentInfoView._rootPanel->SetActive(false);
    for (const TalentItemView& item : GetTalentItems()) {
        const BaseTalentConfig& talent = *item._talentConfig;
        // The lambda keeps a reference to the vector's element, not a copy, so the items must stay
        // where they are.
        item._infoButton->Clicked.Subscribe(this, [this, &item] { ShowTalentInfo(item); });
        const auto& colors = configs.GetColorsByRarityType(talent._rarityType);
        item._background->Color = colors._backgroundColor;
        item._gradient->Color = colors._gradientColor;
        item._icon->Sprite = talent._activeActiveIcon;
        item._priceLabel->SetText(std::to_string(talent._price._currencyValue));
        // Reads _record and _configs, which is why they are assigned before the loop.
        UpdateTalentState(item);
    }
}

// Searches the items in order by id; an unknown id ends in Fail, so callers never get an empty
// result.
const TalentItemView& TalentsViewModel::GetItem(std::string_view id) const {
    for (const TalentItemView& item : GetTalentItems())
        if (item._talentConfig->_id == id)
            return item;
    Fail("The talent \"{}\" is not on the screen", id);
}

void TalentsViewModel::ShowTalentInfo(const TalentItemView& item) {
    // The old frame goes off before the new one comes on. In the other order, selecting the same
    // item twice would leave it without its frame.
    if (_current)
        _current->_frameSelected->SetActive(false);
    // Must be set before UpdateTalentState below, which writes the panel only for the current
    // item.
    _current = &item;
    item._frameSelected->SetActive(true);

    const BaseTalentConfig& talent = *item._talentConfig;
    const TalentInfoView& info = _view->_talentInfoView;
    // Shown before the state update, because UpdateCurrentTalentInfo returns early while the panel
    // is inactive.
    info._rootPanel->SetActive(true);
    info._nameLabel->SetText(Localize(talent._name));
    info._descriptionLabel->SetText(talent.GetCompositeTraitDescription());
    info._researchPriceLabel->SetText(std::to_string(talent._price._currencyValue));
    info._talentIcon->Sprite = talent._activeActiveIcon;
    info._background->Color = item._background->Color;
    info._gradient->Color = item._gradient->Color;
    // The skip time is kept in minutes and shown in hours, so 120 is shown as 2.
    info._skipTimeLabel->SetText(fmt::format("{} {}{}", Localize(SkipLocKey),
                                             TimeSpan::FromMinutes(talent._researchParameters._skipTime).Hours(),
                                             Localize(HoursShortLocKey)));
    UpdateTalentState(item);
    KeepInSight(item);
    // Raised last, so that listeners find CurrentTalent and the panel already switched to the new
    // item.
    OnTalentSelected.Raise();
}

void TalentsViewModel::KeepInSight(const TalentItemView& item) const {
    constexpr float Gap = 16; // Canvas units between the selected item's frame and the panel.
    const ScrollView& list = *_view->_scrollRect;
    const RectTransform& viewport = *list.Viewport;
    // In the list's own units, so that the screen's scale does not matter; y is up.
    const float panelTop =
        viewport.ScreenToLocal(RectTransform::Of(*_view->_talentInfoView._rootPanel).WorldRect().Max).y;
    const float itemBottom = viewport.ScreenToLocal(RectTransform::Of(*item._frameSelected).WorldRect().Min).y;
    // With the panel's top at -100 and the item's bottom at -150, covered is -100 + 16 + 150 = 66
    // and the list scrolls by that much. With the bottom at -60 it is -24, and the list stays put.
    if (const float covered = panelTop + Gap - itemBottom; covered > 0)
        _view->_scrollRect->ScrollBy({0, covered});
}

void TalentsViewModel::UpdateTalentState(const TalentItemView& item) {
    const TalentResearchStatus status = _record->Get(item._talentConfig->_id).ResearchStatus();
    const auto& colors = _configs->GetColorsByState(status);
    item._icon->Color = colors._iconColor;
    item._frame->Color = item._researchedFrame->Color = colors._frameColor;

    const TalentState state = TalentState::Of(status);
    state.Enter(item);
    // Compares addresses, so callers must pass the element of the view's own vector; a copy would
    // never count as the current item.
    if (&item != _current)
        return;
    state.Enter(_view->_talentInfoView);
    UpdateCurrentTalentInfo();
}

void TalentsViewModel::UpdateCurrentTalentInfo() {
    const TalentInfoView& info = _view->_talentInfoView;
    if (!_current || !info._rootPanel->IsActiveInHierarchy())
        return;
    const BaseTalentConfig& talent = *_current->_talentConfig;
    const float timeLeft = _record->Get(talent._id)._timeLeft;
    const float duration = talent._researchParameters.GetResearchTimeInSeconds();
    info._timerSlider->SetRange(0, duration);
    // The slider shows time elapsed, not time left: with a duration of 600 and 450 left, it stands
    // at 150.
    info._timerSlider->SetValue(duration - timeLeft);
    info._researchTimerLabel->SetText(FormatResearchTime(timeLeft));
}

void TalentsViewModel::ActivateTalent(const TalentData& talentData) {
    const TalentItemView& item = GetItem(talentData.Id());
    item._researchedFeedbacksContainer->Play();
    // The status is looked up in the record by id, so the record must hold the new status before
    // this call.
    UpdateTalentState(item);
}

void TalentsViewModel::SetArrowActiveStatus(Image& arrow) const {
    arrow.Color = _configs->_activeArrowColor;
}

void TalentsViewModel::ResetTalentToDefault() {
    for (const TalentItemView& item : GetTalentItems()) {
        // An arrow listed on two items is written twice with the same colour, which does no harm.
        for (const Ref<Image>& arrow : item._arrows)
            arrow->Color = _configs->_defaultArrowColor;
        UpdateTalentState(item);
    }
}

void TalentsViewModel::SetCurrencyInfo(const BigInteger& balance, std::uint32_t restorePrice, bool canReset) {
    _view->_currencyLabel->SetText(balance.ToString());
    _view->_resetPriceLabel->SetText(std::to_string(restorePrice));
    _view->_activeResetTalentsState->SetActive(canReset);
    _view->_notEnoughResetTalentsState->SetActive(!canReset);
    if (!_current)
        return;
    const Shops::PriceData& price = _current->_talentConfig->_price;
    // Asks the treasury instead of using balance, because a talent's price names its own currency.
    // ShowTalentInfo does not refresh this pair of states, so this method has to run again after a
    // new selection.
    const bool canPay = _dataManager->GetTreasury().CanSpend(price._currency, price._currencyValue);
    _view->_talentInfoView._activeResearchState->SetActive(canPay);
    _view->_talentInfoView._notEnoughResearchState->SetActive(!canPay);
}

void TalentsViewModel::SetTalentsTabInfo(bool isUnlock) {
    _view->_talentTabTitle->SetText(_configs->GetTalentsTabTitle(isUnlock, MoneyType::TalentPoints));
    _view->_talentsButtonTab->SetInteractable(isUnlock);
}

} // namespace QuorvexGames::Valdrune::Talents
