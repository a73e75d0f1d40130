#pragma once

#include "services/analytics/AnalyticsEventsExtensions.h"

namespace QuorvexGames::Valdrune {

enum class TutorialType { MergeAndGameplay = 0, BattlePass = 10, Booster = 20, Talents = 30 };

namespace TutorialAnalyticsExtensions {

/// Sends "STEP_NAME", or the name alone for a negative step; nothing once that tutorial has been quit.
void SendTutorialEvent(IAnalytics& analytics, int step, const std::string& stepName, TutorialType tutorialType);

} // namespace TutorialAnalyticsExtensions

} // namespace QuorvexGames::Valdrune
