/*
 * Names the rarities, statuses and traits of talents, and records the numbers of one trait.
 */
#pragma once

#include "engine/storage/Record.h"
namespace QuorvexGames::Valdrune::Talents {

enum class TalentRarityType { Common = 0, Rare = 1, Legendary = 2 };
// CompleteResearch sends these names to analytics, so renaming one changes the event.
ENUM_NAMES(TalentRarityType, Common, Rare, Legendary)

enum class TalentResearchStatus { Closed = 0, CanResearch = 1, ResearchInProgress = 2, Active = 3 };
// A saved number counts only from Closed (0) to Active (3): a status added outside that range
// would read back as Closed.
ENUM_NAMES(TalentResearchStatus, Closed, CanResearch, ResearchInProgress, Active)

enum class TalentTraitType {
    None = 0,
    Hp = 1,
    Damage = 2,
    MoveSpeed = 3,
    ReloadTime = 4,
    DamageReturn = 5,
    DamageDodge = 6,
    CriticalStrike = 7,
    Rampage = 8,
    Gunslinger = 9,
    FullReload = 10
};
ENUM_NAMES(TalentTraitType, None, Hp, Damage, MoveSpeed, ReloadTime, DamageReturn, DamageDodge, CriticalStrike, Rampage,
           Gunslinger, FullReload)

struct TraitData {
    TalentTraitType _type = TalentTraitType::None;
    float _value = 0, _chance = 0; ///< In percent.

    RECORD(TraitData, (), _type, _value, _chance)
};

} // namespace QuorvexGames::Valdrune::Talents
