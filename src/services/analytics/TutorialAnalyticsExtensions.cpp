/*
 * Filters tutorial events by the stored quit flags and builds the step's name before passing it
 * on.
 */
#include "services/analytics/TutorialAnalyticsExtensions.h"

#include "data/DataManager.h"

namespace QuorvexGames::Valdrune {
namespace {

bool HasBeenQuit(TutorialType tutorial) {
    const DataManager& data = DataManager::Instance();
    switch (tutorial) {
    case TutorialType::MergeAndGameplay: return data.TutorialMergeAndGameplayQuitted != 0;
    case TutorialType::BattlePass: return data.TutorialBattlePassQuitted != 0;
    case TutorialType::Booster: return data.TutorialBoosterQuitted != 0;
    // Talents ends up here: it has no quit flag, so its steps are sent regardless.
    default: return false;
    }
}

} // namespace

// Step 3 with "Merge" gives "3_Merge", step 0 gives "0_Merge", and step -1 gives "Merge".
void TutorialAnalyticsExtensions::SendTutorialEvent(IAnalytics& analytics, int step, const std::string& stepName,
                                                    TutorialType tutorialType) {
    if (!HasBeenQuit(tutorialType))
        AnalyticsEventsExtensions::SendTutorialEvent(analytics,
                                                     step < 0 ? stepName : fmt::format("{}_{}", step, stepName));
}

} // namespace QuorvexGames::Valdrune
