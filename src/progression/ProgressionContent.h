#pragma once

namespace QuorvexGames::Valdrune {

class UIManager;

/// Before the configuration is loaded, which names them.
void RegisterProgressionTemplates();
/// The battle pass and the achievements; after the merge screen, which carries their buttons.
void BuildProgressionWindows(UIManager& ui);

} // namespace QuorvexGames::Valdrune
