#pragma once

#include "engine/storage/Record.h"

namespace QuorvexGames::Valdrune {

/// One for each region. The values are stored with the achievements.
enum class Leagues { Bronze, Silver, Gold, Platinum, Diamond, Master, GrandMaster, Predator };
ENUM_NAMES(Leagues, Bronze, Silver, Gold, Platinum, Diamond, Master, GrandMaster, Predator)

} // namespace QuorvexGames::Valdrune
