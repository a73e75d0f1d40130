#pragma once

#include "talents/TalentTypes.h"
namespace QuorvexGames::Valdrune::Talents {

struct TalentInfoView;
struct TalentItemView;

/// What a research status shows, on a talent's item and in the info panel.
struct TalentState {
    bool IsDark = false, HasPrice = false, IsResearching = false, IsResearched = false;

    static TalentState Of(TalentResearchStatus status);

    void Enter(const TalentItemView& item) const;
    void Enter(const TalentInfoView& info) const;
};

} // namespace QuorvexGames::Valdrune::Talents
