#pragma once

namespace QuorvexGames::Valdrune {

class UIManager;

/// Adds the templates that the boosters' configuration names.
void RegisterBoosterTemplates();
/// Puts the cards, the slots and the tutorial into the shop, the merge screen and the battle screen, built before.
void BuildBoosterViews(UIManager& ui);

} // namespace QuorvexGames::Valdrune
