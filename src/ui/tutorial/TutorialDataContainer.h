/*
 * Holds the progress of four tutorials as one save record, read through getters and changed
 * through setters that all go by way of `Store`.
 */
#pragma once

#include "data/saves/SaveData.h"

namespace QuorvexGames::Valdrune {

// The spaced numbers leave room for a step in between without renumbering the rest.
enum class MergeOnRobotTutorialStep { None = 0, MergeOnRobot = 10, Finish = 20 };
// Numbered by position from 0 to 5, so a step inserted in the middle shifts the value of all that
// follow.
enum class TalentsTutorialStep : std::uint8_t {
    None,
    Started,
    HangarOpened,
    TalentSelected,
    ResearchStarted,
    Finished
};
enum class BoostersInMatchTutorialStep { None = 0, Finish = 10 };
enum class BuyPartTutorialStep { None = 0, Finish = 10 };

/// The steps of the tutorials whose progress is not a preference value.
class TutorialDataContainer final : public ISaveData {
public:
    MergeOnRobotTutorialStep MergeOnRobotStep() const { return _mergeOnRobotTutorialStep; }
    TalentsTutorialStep TalentStep() const { return _talentStep; }
    BoostersInMatchTutorialStep BoostersInMatchStep() const { return _boostersInMatchStep; }
    BuyPartTutorialStep BuyPartStep() const { return _buyPartTutorialStep; }

    void SetMergeOnRobotStep(MergeOnRobotTutorialStep step) { Store(_mergeOnRobotTutorialStep, step); }
    void SetTalentStep(TalentsTutorialStep step) { Store(_talentStep, step); }
    void SetBoostersInMatchStep(BoostersInMatchTutorialStep step) { Store(_boostersInMatchStep, step); }
    void SetBuyPartStep(BuyPartTutorialStep step) { Store(_buyPartTutorialStep, step); }

private:
    // Empty braces give zero, which is `None` in each of the four enums.
    MergeOnRobotTutorialStep _mergeOnRobotTutorialStep{};
    TalentsTutorialStep _talentStep{};
    BoostersInMatchTutorialStep _boostersInMatchStep{};
    BuyPartTutorialStep _buyPartTutorialStep{};

    // Fields are listed by hand, so a new one has to be added here as well as above.
    RECORD(TutorialDataContainer, (), _mergeOnRobotTutorialStep, _talentStep, _boostersInMatchStep,
           _buyPartTutorialStep)
};

} // namespace QuorvexGames::Valdrune
