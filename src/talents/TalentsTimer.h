#pragma once

#include "engine/async/Task.h"
#include "engine/base/Event.h"

namespace QuorvexGames::Common::Ads {
class AdManager;
}
namespace QuorvexGames::Valdrune::Talents {

class TalentData;

/// Counts down the talents in research, in game time, and makes each active when its time is up.
class TalentsTimer final : public Object {
public:
    static constexpr const char* AdPlacement = "skip_talent_time";

    Event<TalentData&> TalentResearched;
    Event<> Ticked;
    Event<> TimeSkipped;

    explicit TalentsTimer(Common::Ads::AdManager& adManager) : _adManager(adManager) {}

    bool IsRunning() const { return _research.IsRunning(); }
    void AddTalent(TalentData& talentData);
    /// For a rewarded ad.
    void SkipTalentTime(TalentData& talentData, float skipSeconds);
    void Reset();

private:
    Task<> CountDown();

    Common::Ads::AdManager& _adManager;
    std::vector<TalentData*> _talentsData;
    TaskHandle _research;
};

} // namespace QuorvexGames::Valdrune::Talents
