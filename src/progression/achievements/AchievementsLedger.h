#pragma once

#include "progression/achievements/AchievementsData.h"
#include "progression/achievements/ConfigAchievements.h"

namespace QuorvexGames::Valdrune {

class DataManager;

/// One tier of one achievement.
struct AchievementTier {
    const AchievementsGeneralData* Entry = nullptr;
    int Index = 0;

    AchievementsTypes Type() const { return Entry->AchievementsType; }
    const AchievementsRestrictedData& Data() const { return Entry->RestrictedData[Index]; }
    std::string Title() const;
    std::string Description() const;
};

/// The achievements of this run and where the player stands in each. It works on its own copy of the configured
/// entries, since two of their amounts follow the arena.
class AchievementsLedger {
public:
    /// Whatever the files lack is filled in, so every entry has its counter and a flag for each tier.
    AchievementsData Data;

    AchievementsLedger(const ConfigAchievements& config, DataManager& dataManager);
    void Save() const;

    const std::vector<AchievementsGeneralData>& FullAchievementsData() const { return _entries; }
    /// Null for a type without an entry.
    const AchievementsGeneralData* Find(AchievementsTypes type) const;
    /// The tier of exactly that amount.
    std::optional<AchievementTier> GetAchievementInfoByTypeAndAmount(AchievementsTypes type, int amount) const;
    /// The first that is unclaimed, or else the last.
    AchievementTier CurrentTier(const AchievementsGeneralData& entry) const;
    /// Makes "all enemies" and "all walls" mean those of this arena, if it has any to speak of.
    void SetNumberOfChangingEntities(int numberOfEnemies, int numberOfWalls);

    int Counter(AchievementsTypes type) const;
    int Target(AchievementTier tier) const;
    /// From 0 to the target.
    int Progress(AchievementTier tier) const;
    bool IsClaimed(AchievementTier tier) const { return _claims.GeneralProgressData.at(tier.Type())[tier.Index]; }
    bool CanClaim(AchievementTier tier) const { return !IsClaimed(tier) && Progress(tier) >= Target(tier); }
    /// Marks it, unless it cannot be claimed.
    bool TryClaim(AchievementTier tier);

private:
    DataManager& _dataManager;
    std::vector<AchievementsGeneralData> _entries;
    AchievementsProgressData _claims;
};

} // namespace QuorvexGames::Valdrune
