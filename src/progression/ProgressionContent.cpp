/*
 * Connects the progression features to the interface in two steps. The first gives Templates a
 * builder for each row and tile name; the second creates the battle pass and achievement windows
 * under the UI manager and hangs their buttons on the merge screen.
 */
#include "progression/ProgressionContent.h"

#include "engine/canvas/LayoutGroup.h"
#include "hangar/merge/MergeScreenView.h"
#include "progression/achievements/AchievementsView.h"
#include "progression/battle_pass/BattlePassButton.h"
#include "progression/battle_pass/BattlePassItem.h"
#include "progression/battle_pass/BattlePassItemInfoPanel.h"
#include "progression/battle_pass/BattlePassRewardClaimPopup.h"
#include "progression/battle_pass/BattlePassTutorial.h"
#include "progression/battle_pass/BattlePassWindow.h"
#include "ui/windows/UIManager.h"

namespace QuorvexGames::Valdrune {

void RegisterProgressionTemplates() {
    Templates& templates = Templates::Instance();
    templates.Add("BattlePassItem", BattlePassItem::Build);
    templates.Add("RewardInfoLine", BattlePassItemInfoReward::Build);
    // Both reward tiles share one builder and differ only in the number passed, 380 or 230.
    templates.Add("BigRewardTile", [](GameObject& root) { BattlePassRewardClaimItem::Build(root, 380); });
    templates.Add("SmallRewardTile", [](GameObject& root) { BattlePassRewardClaimItem::Build(root, 230); });
    templates.Add("AchievementRow", AchievementsItemView::Build);
}

void BuildProgressionWindows(UIManager& ui) {
    // PassBarPlace and RightOffers are dereferenced below without a test, so both must be set by
    // now.
    const auto& mergeScreen = ui.GetView<MergeScreenView>();
    BattlePassButton::Build(mergeScreen.PassBarPlace->CreateChild("BattlePassBar").GetObject());
    BattlePassWindow::Build(ui.AddChild("BattlePass"));
    BattlePassRewardClaimPopup::Build(ui.AddChild("RewardClaim"));
    ui.GetObject().AddComponent<BattlePass::BattlePassTutorial>();
    AchievementsView::Build(ui, mergeScreen.RightOffers->GetObject());
}

} // namespace QuorvexGames::Valdrune
