/*
 * Reads and changes the player's booster entries. Queries take a type without an entry as zero or
 * not shown, while changes to it log a warning and do nothing. Changes reported to OnItemChanged
 * go on to listeners through ItemChanged.
 */
#include "boosters/inventory/BoostersCache.h"

#include "engine/base/Log.h"
#include "engine/storage/EnumNames.h"

namespace QuorvexGames::Valdrune {

// A damaged file may hold an amount for an empty slot's type, which no slot must count.
std::uint32_t BoostersCache::GetAmount(BoosterType type) {
    const BoosterStash* stash = type == BoosterType::None ? nullptr : Find(type);
    return stash ? stash->Amount() : 0;
}

bool BoostersCache::WasShown(BoosterType type) {
    const BoosterStash* stash = Find(type);
    return stash && stash->WasShown();
}

void BoostersCache::SetShown(BoosterType type, bool shown) {
    if (BoosterStash* stash = FindOrWarn(type))
        stash->SetWasShown(shown);
}

void BoostersCache::Add(BoosterType type, std::uint32_t amount) {
    // Only what still fits is added: at 5 below the maximum, adding 10 adds 5.
    if (BoosterStash* stash = FindOrWarn(type))
        stash->SetAmount(stash->Amount() + std::min(amount, UINT32_MAX - stash->Amount()));
}

void BoostersCache::Spend(BoosterType type, std::uint32_t amount) {
    // Spending 5 out of 3 leaves 0 instead of wrapping around.
    if (BoosterStash* stash = FindOrWarn(type))
        stash->SetAmount(stash->Amount() - std::min(amount, stash->Amount()));
}

void BoostersCache::OnItemChanged(BoosterType type) {
    // The base handles the change before listeners hear of it.
    DataContainer::OnItemChanged(type);
    ItemChanged.Raise(type, GetAmount(type));
}

BoosterStash* BoostersCache::FindOrWarn(BoosterType type) {
    BoosterStash* stash = Find(type);
    if (!stash)
        Log::Warning("type={} is missing in BoostersCache", EnumName(type));
    return stash;
}

} // namespace QuorvexGames::Valdrune
