/*
 * Fills the shared template registry with builders for pickups, arena parts and team kill markers,
 * and assembles the windows of a match under the UI manager. The registry receives functions keyed
 * by name, while the windows are built at once.
 */
#include "match/MatchContent.h"

#include "match/arenas/building/ArenaBuilder.h"
#include "match/deathmatch/DeathMatchWinScreenWindow.h"
#include "match/gems/Gem.h"
#include "match/hud/ConfirmHomeWindow.h"
#include "match/hud/GameplayWindow.h"
#include "match/hud/TeamKillCounter.h"
#include "match/hud/WindowKilledBy.h"
#include "match/pickups/Battery.h"
#include "match/pickups/HealthPack.h"
#include "match/pickups/Money.h"
#include "match/team/TeamDeathMatchVictoryWindow.h"
#include "ui/theme/Theme.h"
#include "ui/windows/UIManager.h"

namespace QuorvexGames::Valdrune {

void RegisterMatchTemplates() {
    Templates& templates = Templates::Instance();
    // Renaming a key here means renaming it in the configuration files as well.
    templates.Add("HealthPack", HealthPack::Build);
    templates.Add("Battery", Battery::Build);
    templates.Add("Gem", Gem::Build);
    templates.Add("Money", Money::Build);
    ArenaBuilder::RegisterTemplates();

    const auto addMarker = [&](const char* name, Color color, bool isFirst) {
        // The colour and the flag are copied into the builder because it can outlive this call to
        // addMarker; captured by reference, they would dangle.
        templates.Add(name, [=](GameObject& root) { TeamKillMarker::Build(root, color, isFirst); });
    };
    addMarker("FriendMarker", Theme::Friend, false);
    addMarker("FirstFriendMarker", Theme::Friend, true);
    addMarker("FoeMarker", Theme::Foe, false);
    addMarker("FirstFoeMarker", Theme::Foe, true);
}

void BuildMatchWindows(UIManager& ui) {
    GameplayWindow::Build(ui.AddChild("Gameplay"));
    WindowKilledBy::Build(ui.AddChild("KilledBy"));
    DeathMatchWinScreenWindow::Build(ui.AddChild("Victory"));
    TeamDeathMatchVictoryWindow::Build(ui.AddChild("VictoryTeamDeathMatch"));
    ConfirmHomeWindow::Build(ui.AddChild("ConfirmHome"));
}

} // namespace QuorvexGames::Valdrune
