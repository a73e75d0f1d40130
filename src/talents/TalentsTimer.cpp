/*
 * Counts all running researches down together in one task, which ends when none is left and is
 * started again by the next AddTalent. Completion happens only in the countdown: a skip just
 * shortens the time.
 */
#include "talents/TalentsTimer.h"

#include "engine/base/Log.h"
#include "engine/base/Time.h"
#include "services/ads/AdManager.h"
#include "talents/TalentsDataContainer.h"
namespace QuorvexGames::Valdrune::Talents {

void TalentsTimer::AddTalent(TalentData& talentData) {
    _talentsData.push_back(&talentData);
    if (!IsRunning())
        _research = Run(CountDown());
}

Task<> TalentsTimer::CountDown() {
    while (!_talentsData.empty()) {
        co_await NextFrame();
        for (TalentData* talent : _talentsData)
            talent->_timeLeft -= Time::Delta();
        // Walks a copy, since finished talents leave the list inside the loop and a listener may
        // change it as well.
        for (TalentData* talent : std::vector(_talentsData)) {
            if (talent->_timeLeft > 0)
                continue;
            talent->SetResearchStatus(TalentResearchStatus::Active);
            std::erase(_talentsData, talent);
            TalentResearched.Raise(*talent);
        }
        Ticked.Raise();
    }
}

void TalentsTimer::SkipTalentTime(TalentData& talentData, float skipSeconds) {
    Log::Info("Time left: {}; Skip time: {}", talentData._timeLeft, skipSeconds);
    _adManager.ShowRewarded(AdPlacement, [self = Ref(this), &talentData, skipSeconds](bool isEarned) {
        // The ad ends later, when the timer may be gone or the reward not earned.
        if (!self || !isEarned)
            return;
        talentData._timeLeft -= skipSeconds;
        self->TimeSkipped.Raise();
    });
}

void TalentsTimer::Reset() {
    _talentsData.clear();
    _research.Stop();
}

} // namespace QuorvexGames::Valdrune::Talents
