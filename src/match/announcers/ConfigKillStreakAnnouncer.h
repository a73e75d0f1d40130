#pragma once

#include "data/GameEnums.h"
#include "engine/storage/Resources.h"

namespace QuorvexGames::Valdrune {

enum class AnnouncerTypes { None, DoubleKill, TripleKill, MultiKill, Revenge, Dominating };
ENUM_NAMES(AnnouncerTypes, None, DoubleKill, TripleKill, MultiKill, Revenge, Dominating)

struct KillStreakData {
    int _killStreakValue = 0;
    AnnouncerTypes _announcerType = AnnouncerTypes::None;

    RECORD(KillStreakData, (), _killStreakValue, _announcerType)
};

class ConfigKillStreakAnnouncer final : public ConfigAsset {
public:
    float _killStreakDuration = 0;               ///< The longest gap within a streak, in seconds.
    std::vector<KillStreakData> _killStreakData; ///< A row for each value from the first to the last.
    int _dmDifferenceBetweenTeamKillsForDominating = 0;
    int _tdmDifferenceBetweenTeamKillsForDominating = 0;

    bool IsValidKillStreak(int value) const {
        return !_killStreakData.empty() && value >= _killStreakData.front()._killStreakValue;
    }
    /// A streak beyond the table takes its last row.
    AnnouncerTypes GetKillStreakTypeByValue(int value) const;
    int GetTargetDifferenceBetweenTeamKillByGameMode(GameMode mode) const {
        return mode == GameMode::DeathMatch ? _dmDifferenceBetweenTeamKillsForDominating
                                            : _tdmDifferenceBetweenTeamKillsForDominating;
    }

    RECORD(ConfigKillStreakAnnouncer, (), _killStreakDuration, _killStreakData,
           _dmDifferenceBetweenTeamKillsForDominating, _tdmDifferenceBetweenTeamKillsForDominating)
};

} // namespace QuorvexGames::Valdrune
