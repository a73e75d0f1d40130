/*
 * Moves talents through their research and keeps record, timer and view in step. OpenTalents turns
 * Closed into CanResearch, a paid click starts the research, and the timer makes it Active, which
 * leads to CompleteResearch and opens the talents that follow. The statuses live in the record,
 * whose entries the timer changes directly through pointers. Initialize has to run before the
 * buttons and events have any effect, since it makes the subscriptions.
 */
#include "talents/TalentsService.h"

#include "data/DataManager.h"
#include "data/GameDataContainer.h"
#include "data/currencies/Treasury.h"
#include "engine/base/Log.h"
#include "engine/canvas/Image.h"
#include "engine/canvas/controls/Button.h"
#include "engine/storage/EnumNames.h"
#include "progression/battle_pass/BattlePassManager.h"
#include "services/analytics/AnalyticsEventsExtensions.h"
#include "talents/TalentConfigs.h"
#include "talents/TalentsDataContainer.h"
#include "talents/TalentsViewModel.h"
#include "ui/widgets/ScrollRectExtension.h"
#include "ui/widgets/UITabsController.h"
namespace QuorvexGames::Valdrune::Talents {

using enum TalentResearchStatus;

TalentsService::TalentsService(DataManager& dataManager, Common::Ads::AdManager& adManager,
                               BattlePassManager& battlePassManager, Common::Analytics::IAnalytics& analytics,
                               const GameDataContainer& gameDataContainer, TalentsViewModel& viewModel,
                               const TalentConfigsContainer& configs, UITabsController& hangarTabs)
    : _dataManager(dataManager),
      _battlePassManager(battlePassManager),
      _analytics(analytics),
      _gameDataContainer(gameDataContainer),
      _viewModel(viewModel),
      _configs(configs),
      _hangarTabs(hangarTabs),
      _record(*dataManager.Get<TalentsDataContainer>()),
      _timer(adManager) {}

void TalentsService::Initialize() {
    // Such an entry stays in the file, and counts for nothing.
    for (const TalentData* data : _record.Entries())
        if (!_configs.GetConfigById(data->Id()))
            Log::Warning("The saved talent \"{}\" is unknown", data->Id());

    // Must be known before the first write, because SaveData needs it to judge the old stamp, and
    // OpenTalents below may already write.
    for (const auto& talent : _configs._talentConfigs)
        _record._stampLead =
            std::max(_record._stampLead, TimeSpan::FromSeconds(talent->_researchParameters.GetResearchTimeInSeconds()));
    // Read before anything is saved, since a save renews the stamp and the time spent away would
    // be lost.
    const float offlineSeconds = _record.SecondsSinceSave();
    for (const auto& talent : _configs._talentConfigs) {
        TalentData& data = DataOf(*talent);
        if (data.ResearchStatus() == ResearchInProgress) {
            // Never longer than the research itself, whatever the clock did while the stamp was taken.
            data._timeLeft =
                std::min(data._timeLeft - offlineSeconds, talent->_researchParameters.GetResearchTimeInSeconds());
            // The time may be below zero by now: 600 seconds left after 900 away give -300. The
            // countdown waits a frame before it looks, and by then CompleteResearch is subscribed.
            _timer.AddTalent(data);
        } else if (data.ResearchStatus() != Active) {
            data._timeLeft = talent->_researchParameters.GetResearchTimeInSeconds();
        }
    }
    _viewModel.Initialize(_record, _dataManager, _configs);
    // Needs the items of the view model, so it follows that call. In a new save this opens the
    // talents that have no predecessor.
    OpenTalents();

    _dataManager.GetTreasury().Changed.Subscribe(this, [this](MoneyType, const BigInteger&) { SetCurrencyInfo(); });
    _timer.TalentResearched.Subscribe(this, &TalentsService::CompleteResearch);
    _timer.Ticked.Subscribe(&_viewModel, &TalentsViewModel::UpdateCurrentTalentInfo);
    _timer.TimeSkipped.Subscribe(&_record, &TalentsDataContainer::SaveData);
    _hangarTabs->TabChanged.Subscribe(this, &TalentsService::ScrollToLastResearched);
    _battlePassManager->RewardClaimed.Subscribe(this, &TalentsService::UnlockTab);
    // The event only reports later claims, so rewards claimed before are checked here once.
    UnlockTab(_battlePassManager->AlreadyClaimed());
    _viewModel.OnTalentSelected.Subscribe(this, &TalentsService::SetCurrencyInfo);

    const TalentsView& view = _viewModel.View();
    view._talentInfoView._researchButton->Clicked.Subscribe(this, &TalentsService::AddResearchTalent);
    view._talentInfoView._skipButton->Clicked.Subscribe(this, &TalentsService::SkipTalentTimer);
    view._resetButton->Clicked.Subscribe(this, &TalentsService::ResetTalents);
}

void TalentsService::HandleApplicationFocusChange(bool hasFocus) {
    // The countdown lowers the times without saving them. Writing them here with a new stamp lets
    // the next start subtract the time away from the right values.
    if (!hasFocus)
        _record.SaveData();
}

TraitsComposite TalentsService::GetCurrentAvailableTalents() const {
    TraitsComposite traits;
    for (const BaseTalentConfig* talent : TalentsWith(Active))
        for (const TraitData& trait : talent->_traitsData)
            traits.Add(TraitsFactory::CreateTraitByTraitData(trait));
    return traits;
}

int TalentsService::GetActiveTalentsAmount() const {
    return int(TalentsWith(Active).size());
}

int TalentsService::GetAvailableToResearchTalentsAmount() const {
    if (!IsUnlocked())
        return 0;
    const BigInteger points = _dataManager.GetTreasury().Get(MoneyType::TalentPoints);
    // Each price is held against the whole balance: with 5 points, two talents at 4 count as 2,
    // though only one of them can be bought.
    return int(std::ranges::count_if(TalentsWith(CanResearch), [&](const BaseTalentConfig* talent) {
        return points >= talent->_price._currencyValue;
    }));
}

bool TalentsService::IsUnlocked() const {
    return _record._isUnlock;
}

TalentResearchStatus TalentsService::StatusOf(const BaseTalentConfig& talent) const {
    return DataOf(talent).ResearchStatus();
}

bool TalentsService::CanPayFor(const BaseTalentConfig& talent) const {
    return _dataManager.GetTreasury().CanSpend(talent._price._currency, talent._price._currencyValue);
}

// Has to run after any change of the balance or of the active talents, as the reset price is
// summed from the latter.
void TalentsService::SetCurrencyInfo() {
    Treasury& treasury = _dataManager.GetTreasury();
    const std::uint32_t restorePrice = GetRestorePrice();
    _viewModel.SetCurrencyInfo(treasury.Get(MoneyType::TalentPoints), restorePrice,
                               treasury.CanSpend(_configs._resetTalentMoneyType, restorePrice));
}

void TalentsService::SetTalentsTabInfo() {
    _viewModel.SetTalentsTabInfo(IsUnlocked());
}

void TalentsService::AddResearchTalent() {
    const BaseTalentConfig& talent = Selected();
    TalentData& data = DataOf(talent);
    // A repeated click ends here, before anything is paid.
    if (data.ResearchStatus() != CanResearch)
        return;
    // Skips payment and timer, so the completion that the timer would report is called directly.
    if (_configs._freeActivate) {
        data.SetResearchStatus(Active);
        CompleteResearch(data);
        return;
    }
    if (!_dataManager.GetTreasury().TrySpend(talent._price._currency, talent._price._currencyValue)) {
        Log::Info("Not enough points!\nprice: {} {};", talent._price._currencyValue, EnumName(talent._price._currency));
        return;
    }
    // Set before the status, whose change saves the entry, so that the full time goes into the
    // file with it.
    data._timeLeft = talent._researchParameters.GetResearchTimeInSeconds();
    data.SetResearchStatus(ResearchInProgress);
    _timer.AddTalent(data);
    _viewModel.UpdateTalentState(*_viewModel.CurrentTalent());
}

void TalentsService::SkipTalentTimer() {
    const BaseTalentConfig& talent = Selected();
    _timer.SkipTalentTime(DataOf(talent), talent._researchParameters.GetSkipTimeInSeconds());
}

void TalentsService::ResetTalents() {
    Treasury& treasury = _dataManager.GetTreasury();
    // Read before the loop below, which leaves no talent active and so no price. A price of 0
    // makes the click do nothing, even while a first research is running.
    const std::uint32_t restorePrice = GetRestorePrice();
    if (restorePrice == 0 || !treasury.TrySpend(_configs._resetTalentMoneyType, restorePrice))
        return;

    BigInteger refund;
    for (const auto& talent : _configs._talentConfigs) {
        TalentData& data = DataOf(*talent);
        // Has to look at the status before it is overwritten. A running research at 5 points and
        // an active talent at 3 give back 8.
        if (data.ResearchStatus() == ResearchInProgress || data.ResearchStatus() == Active)
            refund += talent->_price._currencyValue;
        data._timeLeft = talent->_researchParameters.GetResearchTimeInSeconds();
        // Talents without a predecessor are open again at once, so OpenTalents isn't needed here.
        data.SetResearchStatus(talent->_previousTalents.empty() ? CanResearch : Closed);
    }
    // Follows the loop because a change of the treasury leads to SetCurrencyInfo, which should
    // find the reset price already at 0.
    treasury.Add(MoneyType::TalentPoints, refund);
    // The timer still points to the entries that were running, and would make them active when
    // their time ran out.
    _timer.Reset();
    _record._lastActiveTalentId.clear();
    ++_record._returnTalentsAmount;
    _viewModel.ResetTalentToDefault();
    // The cleared id and the count belong to the container, and no entry changes after them to
    // save them along.
    _record.SaveData();
    AnalyticsEventsExtensions::SendTalentResetEvent(_analytics, _record._returnTalentsAmount,
                                                    _gameDataContainer.BattlePassLevel());
}

// Expects the entry to be Active already, because both the opening of followers and the reset
// price go by that status.
void TalentsService::CompleteResearch(TalentData& talentData) {
    _record._lastActiveTalentId = talentData.Id();
    OpenTalents();
    _viewModel.ActivateTalent(talentData);
    SetCurrencyInfo();

    // Not checked for null: the timer and the research button only pass on entries of listed
    // talents.
    const BaseTalentConfig& talent = *_configs.GetConfigById(talentData.Id());
    std::string rarity(EnumName(talent._rarityType));
    // The event takes the name with a small first letter, so Legendary is sent as "legendary".
    rarity.front() = char(std::tolower(rarity.front()));
    AnalyticsEventsExtensions::SendTalentResearchedEvent(_analytics, talent._eventName, rarity,
                                                         _gameDataContainer.BattlePassLevel());
    TalentResearched.Raise(talentData);
}

void TalentsService::OpenTalents() {
    const auto isActive = [this](const Asset<BaseTalentConfig>& talent) { return StatusOf(*talent) == Active; };
    // The list is a snapshot, so changing statuses in the loop is fine. One pass is enough, since
    // a talent opened here isn't active and can't open another.
    for (const BaseTalentConfig* talent : TalentsWith(Closed)) {
        // One active predecessor out of several is enough.
        if (!talent->_previousTalents.empty() && std::ranges::none_of(talent->_previousTalents, isActive))
            continue;
        DataOf(*talent).SetResearchStatus(CanResearch);
        _viewModel.UpdateTalentState(_viewModel.GetItem(talent->_id));
    }
    ColorArrows();
}

void TalentsService::ColorArrows() {
    for (const BaseTalentConfig* talent : TalentsWith(Active))
        for (const auto& previous : talent->_previousTalents) {
            if (StatusOf(*previous) != Active)
                continue;
            const auto& previousArrows = _viewModel.GetItem(previous->_id)._arrows;
            // An arrow is listed at both its ends. In a chain A, B, C, the item of B holds the
            // arrows A-B and B-C, but that of A only A-B, so the two share just the pictures of
            // A-B.
            for (const Ref<Image>& arrow : _viewModel.GetItem(talent->_id)._arrows)
                if (std::ranges::count(previousArrows, arrow) > 0)
                    _viewModel.SetArrowActiveStatus(*arrow);
        }
}

void TalentsService::UnlockTab(const std::vector<Reward>& rewards) {
    if (IsUnlocked() || std::ranges::none_of(rewards, &Reward::OpensTalents))
        return;
    // Goes one way: a reset of the talents leaves the tab unlocked.
    _record._isUnlock = true;
    _record.SaveData();
}

void TalentsService::ScrollToLastResearched(int) {
    // The saved id may name no listed talent, and then there is no item to scroll to.
    if (!_configs.GetConfigById(_record._lastActiveTalentId))
        return;
    ScrollRectExtension::ScrollToTargetOnY(
        *_viewModel.View()._scrollRect, RectTransform::Of(*_viewModel.GetItem(_record._lastActiveTalentId)._infoButton),
        _configs._scrollTalentsOffset);
}

// Gives write access even from const methods, as the record is held by reference.
TalentData& TalentsService::DataOf(const BaseTalentConfig& talent) const {
    return _record.Get(talent._id);
}

// Callers need a selection: without one this fails instead of returning.
const BaseTalentConfig& TalentsService::Selected() const {
    if (!_viewModel.CurrentTalent())
        Fail("talentConfig: Talent config is null");
    return *_viewModel.CurrentTalent()->_talentConfig;
}

std::vector<const BaseTalentConfig*> TalentsService::TalentsWith(TalentResearchStatus status) const {
    std::vector<const BaseTalentConfig*> found;
    for (const auto& talent : _configs._talentConfigs)
        if (StatusOf(*talent) == status)
            found.push_back(talent.Get());
    return found;
}

// Counts active talents only. Two of them at 10 and 15 make 25, and a research in progress adds
// nothing.
std::uint32_t TalentsService::GetRestorePrice() const {
    std::uint32_t price = 0;
    for (const BaseTalentConfig* talent : TalentsWith(Active))
        price += talent->_resetPrice;
    return price;
}

} // namespace QuorvexGames::Valdrune::Talents
