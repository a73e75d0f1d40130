#pragma once

#include "engine/Forward.h"

namespace QuorvexGames::Platform {
struct ConsentQuestion;
struct Page;
} // namespace QuorvexGames::Platform

/// What the outside services put over the game. Each makes a canvas of its own, above every window.
namespace QuorvexGames::Valdrune::Overlays {

/// Sorting orders.
enum Order { BannerOrder = 950, AdOrder = 1000, ConsentOrder = 1010, PageOrder = 1020 };

/// Accept, deny, or a switch for each service. It stays until one of the three is chosen.
void ShowConsentLayer(const Platform::ConsentQuestion& question);
void ShowPage(const Platform::Page& page);

/// Makes `root` a screen canvas, on which `frame` pops in.
void Present(GameObject& root, Order order, Transform& frame);

} // namespace QuorvexGames::Valdrune::Overlays
