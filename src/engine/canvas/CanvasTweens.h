/*
 * Declares the tweens that move one property of a canvas component to a given goal.
 */
#pragma once

#include "engine/canvas/Forward.h"
#include "engine/tween/Tween.h"

#include <string>

namespace QuorvexGames::Engine::Tweens {

Tween AnchoredMove(RectTransform& target, Vec2 position, float duration);
Tween AnchoredMoveX(RectTransform& target, float x, float duration);
Tween SizeDelta(RectTransform& target, Vec2 sizeDelta, float duration);
// Includes the alpha of `color`.
Tween Recolor(Graphic& target, Color color, float duration);
Tween Fade(Graphic& target, float alpha, float duration);
// Changes the group's own factor, which is multiplied into everything at and below it; the
// graphics keep their colors.
Tween Fade(CanvasGroup& target, float alpha, float duration);
Tween FillAmount(Image& target, float amount, float duration);
Tween SliderValue(Slider& target, float value, float duration);
/// Shows `text` letter by letter.
Tween Type(Label& target, std::string text, float duration);

} // namespace QuorvexGames::Engine::Tweens
