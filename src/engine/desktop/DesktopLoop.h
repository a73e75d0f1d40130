#pragma once

#include "engine/Runtime.h"

namespace QuorvexGames::Engine {

/// Runs frames in real time with the window's events as input, and none while the window is without the focus.
/// Returns when the game asks to end or to restart, the window is closed, or SIGTERM, SIGINT or SIGHUP (a closed
/// terminal) arrives.
Runtime::Request RunDesktopLoop(Runtime& runtime);

} // namespace QuorvexGames::Engine
