/*
 * Registers the announcer settings as an asset and finds the announcer for a streak.
 */
#include "match/announcers/ConfigKillStreakAnnouncer.h"

#include "engine/base/Log.h"
#include "engine/storage/DefineAsset.h"

DEFINE_ASSET(QuorvexGames::Valdrune::ConfigKillStreakAnnouncer)

namespace QuorvexGames::Valdrune {

AnnouncerTypes ConfigKillStreakAnnouncer::GetKillStreakTypeByValue(int value) const {
    // With rows for 2, 3 and 4, a streak of 7 is capped to 4; a streak of 1 matches no row and
    // fails.
    for (const KillStreakData& row : _killStreakData)
        if (row._killStreakValue == std::min(value, _killStreakData.back()._killStreakValue))
            return row._announcerType;
    Fail("Kill streak data by this kill streak value doesnt exists");
}

} // namespace QuorvexGames::Valdrune
