#pragma once

#include "engine/Forward.h"

/// The canvas's names, for headers that only refer to them.
namespace QuorvexGames::Engine {

class Button;
class Canvas;
class CanvasGroup;
class CanvasParticles;
class CanvasScaler;
class Graphic;
class Image;
class Joystick;
class Label;
class LayoutGroup;
class PointerArea;
class RectTransform;
class ScrollView;
class Selectable;
class Slider;
class TextField;
class Toggle;

} // namespace QuorvexGames::Engine
