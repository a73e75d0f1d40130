#pragma once

#include "engine/scene/Layers.h"

namespace QuorvexGames::Valdrune {

/// The game's layers, and which of them meet.
namespace GameLayers {

inline constexpr int Default = Layers::Default; ///< Fixed scenery that stops shots, and invincible robots.
inline constexpr int Robot = 6;
inline constexpr int Projectile = 7;
inline constexpr int Debries = 8;
inline constexpr int Detection = 9;
inline constexpr int Wall = 10; ///< Breakable: bots shoot at what is behind one.
inline constexpr int Chest = 11;
inline constexpr int Barrier = 12; ///< Stops robots but not shots: water, fences, the arena's edge.
inline constexpr int Floor = 13;
inline constexpr int Pickup = 14; ///< Triggers that notice robots and breakable walls: pickups and story triggers.
inline constexpr int Cover = 15;
inline constexpr int Booster = 16; ///< Triggers that notice whatever can be damaged.
inline constexpr int MergeGrid = 17;
inline constexpr int Hangar = 18;

template <class... Layer>
constexpr LayerMask MaskOf(Layer... layers) {
    return (Layers::Bit(layers) | ...);
}

inline constexpr LayerMask Damageable = MaskOf(Robot, Wall, Chest);
inline constexpr LayerMask StopsShots = Damageable | MaskOf(Default, Floor);
inline constexpr LayerMask StopsWalking = MaskOf(Default, Wall, Chest, Barrier);
/// What the main camera shows.
inline constexpr LayerMask World = Layers::All & ~MaskOf(Layers::UI, MergeGrid, Hangar);

/// Names the layers and sets the layer matrix and gravity; once, at the start.
void SetUp();

} // namespace GameLayers

} // namespace QuorvexGames::Valdrune
