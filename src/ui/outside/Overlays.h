#pragma once

#include "engine/Forward.h"

namespace QuorvexGames::Platform {
struct LocalServices;
}

/// What the outside services put over the game. Each makes a canvas of its own, above every window but the banner.
namespace QuorvexGames::Valdrune::Overlays {

/// Sorting orders. The banner lies over the screens and the tab bar and under whatever covers them, so that a popup's
/// dim and the tutorial's mask darken it too.
enum Order { BannerOrder = 190, AdOrder = 1000, ConsentOrder = 1010, PageOrder = 1020, SaveWarningOrder = 1030 };

/// Gives the services their house ads, consent layer and pages, and puts up the line that says when saving fails.
void Attach(Platform::LocalServices& services);

/// Makes `root` a screen canvas, on which `frame` pops in.
void Present(GameObject& root, Order order, Transform& frame);

} // namespace QuorvexGames::Valdrune::Overlays
