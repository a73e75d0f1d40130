#pragma once

namespace QuorvexGames::Valdrune {

/// Adds the templates that the boosters' configuration names.
void RegisterBoosterTemplates();

} // namespace QuorvexGames::Valdrune
