#pragma once

#include "combat/Forward.h"
#include "engine/canvas/RectTransform.h"
#include "engine/render/effects/SpriteShape.h"

namespace QuorvexGames::Valdrune {

// What the widgets that stand in the arena are made of.

/// A canvas that faces the camera. Under the battle camera, its units are about those of the screen's canvas.
RectTransform& AddWorldCanvas(GameObject& object);
/// Outlined white text on one line, drawn literally.
Label& AddWorldLabel(RectTransform& rect, float size);
/// A white rounded bar, to be tinted.
Image& AddBar(RectTransform& rect, Color color);
/// A new child that lies just above the ground, with its top turned to `yaw`.
SpriteRenderer& AddGroundSprite(GameObject& parent, SpriteShape shape, Color color, Vec2 size, Vec3 position = {},
                                float yaw = 0);

} // namespace QuorvexGames::Valdrune
