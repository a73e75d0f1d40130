#pragma once

#include "engine/canvas/Canvas.h"
#include "engine/canvas/Canvases.h"
#include "engine/canvas/Image.h"
#include "engine/input/Input.h"
#include "support/engine/EngineTest.h"

namespace QuorvexGames::Testing {

/// A screen canvas on a screen of 540 by 960, where a canvas unit is half a pixel.
class CanvasTest : public EngineTest {
protected:
    /// `corner` and `size` are canvas units from the parent's bottom left.
    static RectTransform& Box(RectTransform& parent, Vec2 corner, Vec2 size) {
        return parent.CreateChild("Box").Place(Anchor::BottomLeft, corner, size);
    }

    template <class T, class... Args>
    static T& Add(RectTransform& rect, Args... args) {
        return rect.GetObject().AddComponent<T>(args...);
    }

    void Touch(TouchPhase phase, Vec2 pixel, int finger = 0) {
        Input::Queue(TouchInput{phase, pixel, finger});
        Step();
    }

    void Tap(Vec2 pixel) {
        Touch(TouchPhase::Began, pixel);
        Touch(TouchPhase::Ended, pixel);
    }

    RectTransform& Root = GameObject::Create("Canvas").AddComponent<Canvas>().GetRect();
};

} // namespace QuorvexGames::Testing
