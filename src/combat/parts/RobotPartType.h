/*
 * Tells a robot's bottom, top and guns apart, with zero for none.
 */
#pragma once

#include "engine/Forward.h"
#include "engine/storage/Record.h"

namespace QuorvexGames::Valdrune {

enum class RobotPartType { None = 0, Bottom = 10, Top = 20, Guns = 30 };
ENUM_NAMES(RobotPartType, None, Bottom, Top, Guns)

} // namespace QuorvexGames::Valdrune
