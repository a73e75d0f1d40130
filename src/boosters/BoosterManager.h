#pragma once

#include "core/behaviours/SceneSingleton.h"
#include "core/bus/Message.h"
#include "data/GameEnums.h"

namespace QuorvexGames::Valdrune {

class BoostersCache;
class BoostersService;
class ConfigBoosterManager;
class IBoosterPackConverter;
class SlotsSave;
namespace Boosters {
class BoostersInMatchTutorial;
}
namespace Shops {
class BoostersContainer;
}

/// The way to the player's boosters: grants them, opens packs, and starts and ends their service with each match.
class BoosterManager final : public SceneSingleton<BoosterManager>, public ISubscriber {
public:
    Ref<Shops::BoostersContainer> BoostersContainer; ///< Puts itself here when it is composed.

    BoosterManager();
    ~BoosterManager() override;

    const ConfigBoosterManager& Config() const;
    BoostersCache& BoostersSaveDataContainer() const;
    SlotsSave& Slots() const;
    IBoosterPackConverter& PacksConverter() const { return *_converter; }
    Valdrune::BoostersService& BoostersService() const { return *_boostersService; }

    /// Grants boosters of one type; a pack has to be opened first. Once the tutorial has taught equipping, they also
    /// take a free slot.
    void UnlockBooster(BoosterType type, std::uint32_t amount);

    /// Tells the analytics which boosters the player has brought into the match.
    void SendBoostersEvent() const;

    void Reaction(Message message, const Parameters& parameters) override;

private:
    void OnCreated() override;
    void UpdateViewStatus();
    void TryToStartBoostersTutorial();

    std::unique_ptr<Valdrune::BoostersService> _boostersService;
    std::unique_ptr<IBoosterPackConverter> _converter;
    std::unique_ptr<Boosters::BoostersInMatchTutorial> _inMatchTutorial; ///< Of the current match.
};

} // namespace QuorvexGames::Valdrune
