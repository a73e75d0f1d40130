#include "app/Scenes.h"

#include "combat/CombatTemplates.h"
#include "combat/GameLayers.h"

namespace QuorvexGames::Valdrune {

void RegisterTemplates() {
    GameLayers::SetUp();
    RegisterCombatTemplates();
}

} // namespace QuorvexGames::Valdrune
