#pragma once

#include "engine/base/BigInteger.h"
#include "talents/TalentsView.h"
namespace QuorvexGames::Valdrune {

class DataManager;

namespace Talents {

class TalentData;
class TalentsDataContainer;

/// The logic of the talents screen. Only the selected talent ever writes the info panel.
class TalentsViewModel final : public Object {
public:
    Event<> OnTalentSelected;

    explicit TalentsViewModel(TalentsView& view) : _view(view) {}

    void Initialize(TalentsDataContainer& record, DataManager& dataManager, const TalentConfigsContainer& configs);

    TalentsView& View() const { return *_view; }
    const std::vector<TalentItemView>& GetTalentItems() const { return _view->_talentItems; }
    /// Throws when the talent has none.
    const TalentItemView& GetItem(std::string_view id) const;
    /// Null until the first selection.
    const TalentItemView* CurrentTalent() const { return _current; }

    void UpdateTalentState(const TalentItemView& item);
    /// The selected talent's time and progress.
    void UpdateCurrentTalentInfo();
    void ActivateTalent(const TalentData& talentData);
    void SetArrowActiveStatus(Image& arrow) const;
    void ResetTalentToDefault();

    void SetCurrencyInfo(const BigInteger& balance, std::uint32_t restorePrice, bool canReset);
    void SetTalentsTabInfo(bool isUnlock);

private:
    void ShowTalentInfo(const TalentItemView& item);
    /// Scrolls the tree so that the info panel leaves the item in sight.
    void KeepInSight(const TalentItemView& item) const;

    Ref<TalentsView> _view;
    TalentsDataContainer* _record = nullptr;
    DataManager* _dataManager = nullptr;
    const TalentConfigsContainer* _configs = nullptr;
    const TalentItemView* _current = nullptr;
};

} // namespace Talents

} // namespace QuorvexGames::Valdrune
