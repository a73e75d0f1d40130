#pragma once

#include "combat/parts/RobotPartType.h"
#include "engine/base/Math.h"

namespace QuorvexGames::Valdrune {

/// What tells the three types of part apart, on the desk and beside the robot.
constexpr Color ColorOf(RobotPartType type) {
    return Color::Hex(type == RobotPartType::Guns ? 0xFF7A2B : type == RobotPartType::Top ? 0x2FBF5A : 0x9A5CFF);
}

} // namespace QuorvexGames::Valdrune
