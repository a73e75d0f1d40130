#include "boosters/BoosterManager.h"

#include "boosters/BoostersService.h"
#include "boosters/config/ConfigBoosterManager.h"
#include "boosters/inventory/BoostersCache.h"
#include "boosters/inventory/SlotsSave.h"
#include "boosters/packs/RewardConverter.h"
#include "core/bus/EventManager.h"
#include "data/DataManager.h"
#include "engine/storage/EnumNames.h"

namespace QuorvexGames::Valdrune {

BoosterManager::BoosterManager()
    : _boostersService(std::make_unique<Valdrune::BoostersService>(Config())),
      _converter(std::make_unique<RevampedRewardConverter>(*this)) {}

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
    if (type == BoosterType::Random || type == BoosterType::None)
        return Log::Error("Wrong type={}", EnumName(type));
    Log::Info("BoosterManager.SaveUnlockedBoosterData({}, {})", EnumName(type), amount);

    BoostersCache& inventory = BoostersSaveDataContainer();
    if (!inventory.Get(type).WasShown())
        Log::Info("Added new booster with type: {}", EnumName(type));
    inventory.Add(type, amount);

    const bool isTaught = DataManager::Instance().BoostersTutorialState.Get() >= BoostersTutorialStep::WindowClosed;
    if (isTaught && inventory.GetAmount(type) > 0 && !Slots().GetIndex(type))
        Slots().Equip(type);
}

void BoosterManager::Reaction(Message message, const Parameters&) {
    switch (message) {
    case Message::GameStart: _boostersService->Initialize(); break;
    case Message::Home:
    case Message::Victory: _boostersService->Dispose(); break;
    default: break;
    }
}

} // namespace QuorvexGames::Valdrune
