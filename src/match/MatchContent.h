#pragma once

#include "engine/Forward.h"

namespace QuorvexGames::Valdrune {

class UIManager;

/// The pickups and the score markers, under the names that configuration files use.
void RegisterMatchTemplates();
/// The battle screen and the result windows.
void BuildMatchWindows(UIManager& ui);

} // namespace QuorvexGames::Valdrune
