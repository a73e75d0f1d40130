/*
 * Links the saved boosters with the match being played. Grants go into the saved inventory and,
 * once equipping has been taught, into a slot. Messages from the event bus start the booster
 * service and the in-match tutorial when a game begins, and end both when it is won or left for
 * home. Configuration and saves are looked up at each call and not kept.
 */
#include "boosters/BoosterManager.h"

#include "boosters/BoostersContainer.h"
#include "boosters/BoostersService.h"
#include "boosters/config/ConfigBoosterManager.h"
#include "boosters/inventory/BoostersCache.h"
#include "boosters/inventory/SlotsSave.h"
#include "boosters/packs/RewardConverter.h"
#include "boosters/tutorial/BoostersInMatchTutorial.h"
#include "core/bus/EventManager.h"
#include "data/DataManager.h"
#include "engine/storage/EnumNames.h"
#include "services/analytics/AnalyticsEventsExtensions.h"
#include "services/analytics/AnalyticsManager.h"
#include "ui/tutorial/TutorialDataContainer.h"

namespace QuorvexGames::Valdrune {

// The service takes the configuration at once, so ConfigBoosterManager has to be available before
// this object is made.
BoosterManager::BoosterManager()
    : _boostersService(std::make_unique<Valdrune::BoostersService>(Config())),
      _converter(std::make_unique<RevampedRewardConverter>(*this)) {}

// Defined here because the header only forward-declares the types its unique pointers own, and
// deleting them needs the full definitions.
BoosterManager::~BoosterManager() = default;

void BoosterManager::OnCreated() {
    EventManager::Instance().AddSubscriber(this);
}

const ConfigBoosterManager& BoosterManager::Config() const {
    return ConfigBoosterManager::Instance();
}

BoostersCache& BoosterManager::BoostersSaveDataContainer() const {
    return *DataManager::Instance().Get<BoostersCache>();
}

SlotsSave& BoosterManager::Slots() const {
    return *DataManager::Instance().Get<SlotsSave>();
}

void BoosterManager::UnlockBooster(BoosterType type, std::uint32_t amount) {
    // Neither value names a booster that could be counted, so the call logs an error and grants
    // nothing.
    if (type == BoosterType::Random || type == BoosterType::None)
        return Log::Error("Wrong type={}", EnumName(type));
    Log::Info("BoosterManager.SaveUnlockedBoosterData({}, {})", EnumName(type), amount);

    BoostersCache& inventory = BoostersSaveDataContainer();
    if (!inventory.Get(type).WasShown())
        Log::Info("Added new booster with type: {}", EnumName(type));
    inventory.Add(type, amount);

    // The steps are compared by their order, so any step from WindowClosed onwards counts as
    // taught.
    const bool isTaught = DataManager::Instance().BoostersTutorialState.Get() >= BoostersTutorialStep::WindowClosed;
    // A grant of zero must not put an empty booster into a slot, and a type that already has a
    // slot must not take a second. GetIndex answers an optional, so index 0 still counts as found.
    if (isTaught && inventory.GetAmount(type) > 0 && !Slots().GetIndex(type))
        Slots().Equip(type);
}

void BoosterManager::SendBoostersEvent() const {
    // Empty slots, and those whose boosters have run out, send nothing.
    for (const BoosterType type : Slots().Types())
        if (const std::uint32_t amount = BoostersSaveDataContainer().GetAmount(type);
            type != BoosterType::None && amount > 0)
            AnalyticsEventsExtensions::SendBoosterEquipEvent(Common::Analytics::AnalyticsManager::Instance(),
                                                             Config().Get(type)._id, amount);
}

void BoosterManager::Reaction(Message message, const Parameters&) {
    if (message == Message::GameStart) {
        // The service is initialised first, because the tutorial started below works with it.
        _boostersService->Initialize();
        UpdateViewStatus();
        TryToStartBoostersTutorial();
    } else if (message == Message::Home || message == Message::Victory) {
        // The tutorial was handed the service, so it goes before the service is disposed of.
        _inMatchTutorial.reset();
        _boostersService->Dispose();
        UpdateViewStatus();
    }
}

void BoosterManager::UpdateViewStatus() {
    // The container sets this reference while it is being built; before that there is nothing to
    // refresh.
    if (BoostersContainer)
        BoostersContainer->UpdateViewStatus();
}

void BoosterManager::TryToStartBoostersTutorial() {
    TutorialDataContainer& progress = *DataManager::Instance().Get<TutorialDataContainer>();
    const std::vector<SlotView*> slots = BoostersContainer->GetActiveBoosterSlotsInGameplay();
    // The tutorial needs a slot with something to use in it. If there is none, it is skipped for
    // this match and tried again at the next start, until its progress reaches Finish.
    if (progress.BoostersInMatchStep() >= BoostersInMatchTutorialStep::Finish || slots.empty())
        return;
    _inMatchTutorial = std::make_unique<Boosters::BoostersInMatchTutorial>(*_boostersService, progress, *slots.front(),
                                                                           Config()._delayForBoostersTutorialInMath);
    _inMatchTutorial->Enter();
}

} // namespace QuorvexGames::Valdrune
