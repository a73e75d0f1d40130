/*
 * Runs the hangar's list of skins: an entry for each in the catalogue, its state, and the change
 * between wearing a skin and trying one on. `_currentSkinItem` is the worn and saved skin,
 * `_tempSkin` the one on trial; Wear changes the first and ends the second. A rewarded ad leads
 * through IncreaseSkinProgress to SetupSkinsForRewardStatus, which at the target adds the skin to
 * the collection, presses its entry and raises OnSkinUnlock, and that runs RefreshSkins again.
 */
#include "hangar/garage/HangarManager.h"

#include "data/DataManager.h"
#include "data/GameDataContainer.h"
#include "data/config/ConfigHangarManager.h"
#include "data/config/ConfigReferences.h"
#include "engine/base/Log.h"
#include "engine/canvas/Label.h"
#include "engine/canvas/controls/Button.h"
#include "hangar/garage/HangarView.h"
#include "hangar/garage/HangarWindow.h"
#include "hangar/robot/PlayerRobotView.h"
#include "hangar/skins/ConfigSkin.h"
#include "hangar/skins/SkinItem.h"
#include "hangar/skins/SkinManager.h"
#include "match/GameManager.h"
#include "services/ads/AdManager.h"
#include "services/feedback/FeelManager.h"

namespace QuorvexGames::Valdrune {

namespace {

bool IsListed(const ConfigSkin& skin, const std::vector<std::string>& ids) {
    return std::ranges::find(ids, skin._skinId) != ids.end();
}

} // namespace

void HangarManager::SetupSkins() {
    const ConfigSkinManager& catalogue = ConfigSkinManager::Instance();
    for (const auto& skin : catalogue._skinConfigs) {
        SkinItem& entry = ConfigReferences::Instance()._skinItemTemplate.Instantiate(&*_window->_skinItemsContainer);
        _skinItems.emplace_back(entry);
        entry.Init(*skin);
        entry.Unequip();
        // `entry` refers to the item itself and not to its slot in `_skinItems`, so the handlers
        // stay valid while the vector grows.
        entry._buttonUse->Clicked.Subscribe(this, [this, &entry] { OnSkinItemPressed(entry, true); });
        entry._tryButton->Clicked.Subscribe(this, [this, &entry] { ShowTempSkin(entry); });
        entry._watchRewardButton->Clicked.Subscribe(this, [this, &entry] { WatchAdForSkinsProgress(entry); });
        // The saved skin is marked as worn before RefreshSkins, which counts the worn entry as
        // owned. The robot is not repainted here.
        if (&*skin == &catalogue.GetCurrentPlayerSkin())
            Wear(entry);
    }
    _window->_skinsForRewardButton->Clicked.Subscribe(this, [this] {
        if (_tempSkin)
            WatchAdForSkinsProgress(*_tempSkin);
    });
    RefreshSkins();
    // Subscribed after the first refresh, so that an unlock found during it doesn't start another
    // inside it.
    SkinManager::Instance().OnSkinUnlock.Subscribe(this, &HangarManager::RefreshSkins);
}

void HangarManager::RefreshSkins() {
    UpdateSkinItems();
    SortSkinItems();
    CheckForNewSkins();
}

void HangarManager::UpdateSkinItems() {
    int available = 0, listed = 0;
    for (const auto& entry : _skinItems) {
        const ConfigSkin& skin = entry->Config();
        // Asked anew for each, since an entry that has had its ads unlocks itself and refreshes the list.
        const bool isOwned = entry == _currentSkinItem || IsListed(skin, SkinManager::Instance().UnlockedSkins());
        // With four skins owned, three more to be had for ads, two locked and one unsold shop
        // skin, the label reads "7/9": the shop skin is hidden and counts on neither side.
        const bool isAvailable = isOwned || skin._isSkinForReward, isShown = isAvailable || !skin._isInAppSkin;
        available += isAvailable;
        listed += isShown;
        entry->GetObject().SetActive(isShown);
        if (entry == _currentSkinItem)
            continue;
        // Ownership is tested before ads. An owned skin with its ads complete would otherwise be
        // unlocked again at each refresh, which raises the event that refreshes.
        if (isOwned)
            entry->Unequip();
        else if (skin._isSkinForReward)
            SetupSkinsForRewardStatus(*entry);
        else
            entry->SetState(SkinItemState::Locked);
    }
    _window->_textUnlockedSkinsAmount->SetText(fmt::format("{0}/{1}", available, listed));
}

void HangarManager::SortSkinItems() {
    const std::vector<std::string> unlocked = SkinManager::Instance().UnlockedSkins();
    const auto getSkinStatus = [&unlocked](const Ref<SkinItem>& entry) {
        const ConfigSkin& skin = entry->Config();
        if (&skin == &*ConfigSkinManager::Instance()._defaultSkin)
            return SkinStatus::Default;
        // Comes before the test for unlocked, so a skin earned by ads keeps its group once it is
        // owned.
        if (skin._isSkinForReward)
            return SkinStatus::RewardedVideo;
        return IsListed(skin, unlocked) ? SkinStatus::Unlocked : SkinStatus::Locked;
    };
    // Sorts a copy and moves only the items on screen: `_skinItems` keeps the catalogue's order,
    // which the stable sort also keeps within a group.
    auto sorted = _skinItems;
    std::ranges::stable_sort(sorted, {}, getSkinStatus);
    for (int place = 0; const auto& entry : sorted)
        entry->GetTransform().SetSiblingIndex(place++);
}

void HangarManager::CheckForNewSkins() {
    const std::vector<std::string> ids = SkinManager::Instance().NewSkins();
    _newSkinsAmount = int(ids.size());
    for (const auto& entry : _skinItems)
        entry->SetNewNotification(IsListed(entry->Config(), ids));
}

void HangarManager::OnSkinItemPressed(SkinItem& entry, bool withFeedback) {
    if (entry.State() == SkinItemState::Locked)
        return;
    FeelManager::Instance().Play(FeelEvent::ButtonPressed, *entry.ScaleShaker);
    _hangarView->ShowSkinEquipping();
    if (withFeedback)
        FeelManager::Instance().Play(FeelEvent::SkinChanged);
    // A press on an entry in any state but Equip and Locked goes back to the default skin, and
    // repaints the robot even without feedback.
    if (entry.State() != SkinItemState::Equip)
        return SetDefaultSkin();

    Wear(entry);
    if (withFeedback)
        UpdateSkin(entry.Config());
    if (entry.IsNew()) {
        SkinManager::Instance().MarkAsSeen(entry.Config());
        CheckForNewSkins();
    }
}

void HangarManager::SetDefaultSkin() {
    const auto found = std::ranges::find(_skinItems, SkinTypes::Default,
                                         [](const Ref<SkinItem>& entry) { return entry->Config()._skinType; });
    // With no entry of the default type, the worn skin stays on.
    if (found == _skinItems.end())
        return;
    Wear(**found);
    UpdateSkin((*found)->Config());
}

// Records the choice but leaves the robot as it is; repainting is up to the caller. The old entry
// is unequipped first, so that wearing the same one again still ends with it equipped.
void HangarManager::Wear(SkinItem& entry) {
    if (_currentSkinItem)
        _currentSkinItem->Unequip();
    _currentSkinItem = entry;
    entry.Equip();
    EndTryingOn();
    DataManager::Instance().CurrentSkinID = entry.Config()._skinId;
    _gameManager->GameDataContainer->SetSkin(entry.Config()._skinType == SkinTypes::Default ? 0 : 1);
}

void HangarManager::UpdateSkin(const ConfigSkin& config) {
    const float delay = ConfigHangarManager::Instance()._skinChangeDelay;
    if (delay <= 0 || !_skinChangeCanceller)
        return UpdateSkinInstant(config);
    // The delayed call keeps a reference to the skin, so the skin has to outlive the wait.
    Run(After(Delay(delay, _skinChangeCanceller->Token()), [this, &config] { UpdateSkinInstant(config); }));
}

void HangarManager::UpdateSkinInstant(const ConfigSkin& config) {
    RobotView().UpdateSkin(config);
    _hangarView->SkinApplyVFX();
}

void HangarManager::ShowTempSkin(SkinItem& entry) {
    if (_tempSkin == &entry)
        return;
    // Set before SetupSkinsForRewardStatus, which writes the panel's progress only for the skin on
    // trial. `_currentSkinItem` and the saved id stay as they were, so a trial is not saved.
    _tempSkin = entry;
    _hangarView->ShowSkinEquipping();
    FeelManager::Instance().Play(FeelEvent::ButtonPressed, *entry.ScaleShaker);
    FeelManager::Instance().Play(FeelEvent::SkinChanged);
    UpdateSkin(entry.Config());
    _currentSkinItem->Unequip();
    _window->ShowSkinsForRewardPanel(true);
    SetupSkinsForRewardStatus(entry);
}

void HangarManager::EndTryingOn() {
    _tempSkin = nullptr;
    _window->ShowSkinsForRewardPanel(false);
}

void HangarManager::WatchAdForSkinsProgress(SkinItem& entry) {
    _adManager->ShowRewarded(
        SkinsForRewardPlacement,
        [self = Ref(this), entry = Ref(&entry)] {
            self->IncreaseSkinProgress(*entry);
            self->SetAdDelayForSkins();
        },
        [] { Log::Info("Skins for rewarded is cancelled"); });
}

void HangarManager::IncreaseSkinProgress(SkinItem& entry) {
    // Also hands over the entry's place on screen, which is its sorted position and not its index
    // in the catalogue.
    SkinManager::Instance().CountAdFor(entry.Config(), entry.GetTransform().SiblingIndex());
    SetupSkinsForRewardStatus(entry);
}

void HangarManager::SetupSkinsForRewardStatus(SkinItem& entry) {
    SkinManager& skins = SkinManager::Instance();
    const int watched = skins.AdsWatchedFor(entry.Config()), target = entry.Config()._targetAdsAmount;
    // The test for zero asks for at least one ad even where the target is 0. With a target of 3,
    // two ads show progress and the third unlocks.
    if (watched == 0 || watched < target) {
        entry.SetupRewardState(watched, target);
        if (_tempSkin == &entry)
            _window->_skinsForRewardProgressText->SetText(fmt::format("{0}/{1}", watched, target));
        return;
    }
    skins.AddToCollection(entry.Config());
    // Must come before the press, which ignores a locked entry. The mark as new is set before it
    // too, so that putting the skin on also marks it as seen.
    entry.Unequip();
    entry.SetNewNotification(true);
    OnSkinItemPressed(entry, true);
    // Raised last, so that the refresh it sets off finds the skin already in the collection.
    skins.OnSkinUnlock.Raise();
}

void HangarManager::SetAdDelayForSkins() {
    const float seconds = ConfigSkinManager::Instance()._adDelay;
    for (const auto& entry : _skinItems)
        entry->AddDelayForAd(seconds);
    _window->SetAdCheckButtonDelay(seconds);
}

} // namespace QuorvexGames::Valdrune
