#pragma once

#include "engine/Forward.h"

namespace QuorvexGames::Valdrune {

/// Those of the merge screen and of the first-run tutorial; once, at the start.
void RegisterMergeTemplates();

} // namespace QuorvexGames::Valdrune
