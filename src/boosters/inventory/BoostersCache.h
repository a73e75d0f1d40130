#pragma once

#include "data/GameEnums.h"
#include "data/saves/DataContainer.h"

namespace QuorvexGames::Valdrune {

/// The boosters of one type that the player owns.
class BoosterStash final : public IChanging<BoosterType> {
public:
    std::uint32_t Amount() const { return _amount; }
    /// Whether the player has noticed its card since the type was unlocked.
    bool WasShown() const { return _wasShown; }

    void SetAmount(std::uint32_t amount) { Store(_amount, amount); }
    void SetWasShown(bool wasShown) { Store(_wasShown, wasShown); }

private:
    std::uint32_t _amount = 0;
    bool _wasShown = false;

    RECORD(BoosterStash, (), _id, _amount, _wasShown)
};

/// The player's boosters. A type is unlocked once it has an entry, which `Get` makes, and stays so.
class BoostersCache final : public DataContainer<BoosterType, BoosterStash> {
public:
    /// With the type's amount, also when only its shown flag was set.
    Event<BoosterType, std::uint32_t> ItemChanged;

    std::uint32_t GetAmount(BoosterType type);
    bool IsUnlocked(BoosterType type) { return Find(type) != nullptr; }
    bool WasShown(BoosterType type);
    /// In the order they were unlocked.
    std::vector<BoosterStash*> GetEntries() { return Entries(); }

    // For a locked type each of these only warns. Amounts saturate.
    void SetShown(BoosterType type, bool shown);
    void Add(BoosterType type, std::uint32_t amount);
    void Spend(BoosterType type, std::uint32_t amount);

private:
    void OnItemChanged(BoosterType type) override;
    BoosterStash* FindOrWarn(BoosterType type);

    RECORD(BoostersCache, (DataContainer))
};

/// The inventory, as the rest of the game knows it.
using IBoostersContainer = BoostersCache;

} // namespace QuorvexGames::Valdrune
