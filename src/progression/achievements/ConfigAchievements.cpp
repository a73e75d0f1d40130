/*
 * Checks the authored achievements: each entry for its currency and tiers, and the whole config
 * for repeated types.
 */
#include "progression/achievements/ConfigAchievements.h"

#include "engine/base/Log.h"
#include "engine/storage/DefineAsset.h"

#include <set>

namespace QuorvexGames::Valdrune {

void AchievementsGeneralData::Validate() const {
    if (MoneyType == MoneyType::TalentPoints)
        Fail("an achievement pays cash or gems");
    if (RestrictedData.empty())
        Fail("an achievement needs a tier");
    // The size is tested first, so the first tier is read only when there are two.
    if (AchievementsType == AchievementsTypes::TearDownWallsInDm &&
        (RestrictedData.size() != 2 || RestrictedData[0].Amount != 1))
        Fail("the walls have two tiers: one wall, and all of an arena's");
}

// One set spans all groups, so a type listed under two game modes fails as well.
void ConfigAchievements::Validate() const {
    std::set<AchievementsTypes> types;
    for (const AchievementsByGameModeData& group : _achievementsByGameModeData)
        for (const AchievementsGeneralData& entry : group.AchievementsData)
            if (!types.insert(entry.AchievementsType).second)
                Fail("{} is listed twice", EnumName(entry.AchievementsType));
}

} // namespace QuorvexGames::Valdrune

DEFINE_ASSET(QuorvexGames::Valdrune::ConfigAchievements)
