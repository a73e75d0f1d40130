#pragma once

#include "engine/base/Math.h"

#include <string_view>

namespace QuorvexGames::Valdrune {

class Robot;

/// What all things that robots collect have in common.
namespace Pickup {

/// Gives `root` its trigger and a model that floats and turns over a patch of light, and answers that patch.
GameObject& Build(GameObject& root, std::string_view model, Color glow);
/// The living robot that the collider belongs to, or null.
Robot* RobotOf(const Collider& collider);

} // namespace Pickup

} // namespace QuorvexGames::Valdrune
