#include "app/Scenes.h"

#include "boosters/BoosterContent.h"
#include "combat/CombatTemplates.h"
#include "combat/GameLayers.h"
#include "engine/scene/Template.h"
#include "hangar/garage/HangarView.h"
#include "hangar/merge/MergeScene.h"
#include "match/MatchContent.h"
#include "progression/ProgressionContent.h"
#include "services/consent/GDPRWindowController.h"
#include "ui/widgets/RewardAttractionView.h"

namespace QuorvexGames::Valdrune {

void RegisterTemplates() {
    GameLayers::SetUp();
    Templates::Instance().Add("ConsentPopup", Common::Consent::GDPRWindowController::Build);
    RegisterCombatTemplates();
    RegisterBoosterTemplates();
    RegisterMergeTemplates();
    RegisterHangarTemplates();
    Templates::Instance().Add("CoinsAttraction",
                              [](GameObject& root) { RewardAttractionView::Build(root, MoneyType::Cash); });
    Templates::Instance().Add("GemsAttraction",
                              [](GameObject& root) { RewardAttractionView::Build(root, MoneyType::Gems); });
    RegisterMatchTemplates();
    RegisterProgressionTemplates();
}

} // namespace QuorvexGames::Valdrune
