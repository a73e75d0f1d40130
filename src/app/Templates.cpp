#include "app/Scenes.h"

#include "combat/CombatTemplates.h"
#include "combat/GameLayers.h"
#include "engine/scene/Template.h"
#include "ui/widgets/RewardAttractionView.h"

namespace QuorvexGames::Valdrune {

void RegisterTemplates() {
    GameLayers::SetUp();
    RegisterCombatTemplates();
    Templates::Instance().Add("CoinsAttraction",
                              [](GameObject& root) { RewardAttractionView::Build(root, MoneyType::Cash); });
    Templates::Instance().Add("GemsAttraction",
                              [](GameObject& root) { RewardAttractionView::Build(root, MoneyType::Gems); });
}

} // namespace QuorvexGames::Valdrune
