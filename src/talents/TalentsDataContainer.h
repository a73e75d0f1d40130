#pragma once

#include "data/saves/DataContainer.h"
#include "engine/base/DateTime.h"
#include "talents/TalentTypes.h"
namespace QuorvexGames::Valdrune::Talents {

class TalentData final : public IChanging<std::string> {
public:
    float _timeLeft = 0; ///< Seconds of research; saved along with the next change.

    /// A damaged file may hold a number that names no status: that reads as closed.
    TalentResearchStatus ResearchStatus() const {
        using enum TalentResearchStatus;
        return _researchStatus >= Closed && _researchStatus <= Active ? _researchStatus : Closed;
    }
    void SetResearchStatus(TalentResearchStatus status) { Store(_researchStatus, status); }

private:
    TalentResearchStatus _researchStatus = TalentResearchStatus::Closed;

    RECORD(TalentData, (), _id, _researchStatus, _timeLeft)
};

/// Its own fields are saved with the next change of an entry, or by `SaveData`.
class TalentsDataContainer final : public DataContainer<std::string, TalentData> {
public:
    std::string _lastActiveTalentId;
    bool _isUnlock = false;
    std::uint32_t _returnTalentsAmount = 0; ///< Resets so far.

    /// How far ahead of the clock a stamp may lie and be kept: the longest research.
    TimeSpan _stampLead;

    /// Every write is stamped, so that the times left in the file are always those of its stamp. The stamp never
    /// moves backwards, so a clock set back and right again takes no research time off twice.
    void SaveData() {
        _timestamp = LaterStamp(DateTime::FromTicks(_timestamp), _stampLead).Ticks();
        Changed.Raise();
    }

    /// 0 when the clock has been set back.
    float SecondsSinceSave() const {
        return _timestamp == 0 ? 0 : float(TimeSince(DateTime::FromTicks(_timestamp)).TotalSeconds());
    }

private:
    void OnItemChanged(std::string) override { SaveData(); }

    std::int64_t _timestamp = 0;

    RECORD(TalentsDataContainer, (DataContainer), _timestamp, _lastActiveTalentId, _isUnlock, _returnTalentsAmount)
};

} // namespace QuorvexGames::Valdrune::Talents
