#pragma once

#include "engine/Forward.h"

namespace QuorvexGames::Bench {

/// Fills the scene with as much as a frame of the game may hold: the battle camera's view of 60,000 lit and shadowed
/// triangles, with eight robots on the move and effects playing, under a canvas.
void BuildTestScene();

} // namespace QuorvexGames::Bench
