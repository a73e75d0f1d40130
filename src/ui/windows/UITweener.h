#pragma once

#include "core/behaviours/MyBehaviour.h"
#include "engine/tween/Tween.h"

namespace QuorvexGames::Valdrune {

enum class UITweenType { Position = 0, Rotation = 10, Scale = 20 };

/// One property's way between rest and away, in real time.
struct UITween {
    UITweenType tweenType = UITweenType::Position;
    Vec2 tweenPosition; ///< Anchored.
    Vec3 tweenRotation; ///< Euler angles in the world.
    Vec3 tweenScale;
    float duration = 0.5f; ///< Seconds.
    float delay = 0;       ///< Seconds.
    Curve curve = Curve::EaseInOut();
};

/// Animates its rectangle to and from the rest pose that it has when the component is created.
class UITweenPlayer : public MyBehaviour {
public:
    Vec2 defaultPosition;
    Vec3 defaultRotation;
    Vec3 defaultScale{1};

    /// Takes the present pose as the rest pose; puts the rectangle at rest.
    void GetDefaults();
    void SetDefaults();

protected:
    enum class Direction { In, Out };

    void OnCreate() override { GetDefaults(); }
    /// Answers the seconds until the last of them ends.
    float Play(const std::vector<UITween>& tweens, Direction direction);

private:
    std::vector<Tween> _running;
};

/// What its window plays when it is shown and hidden.
class UITweener final : public UITweenPlayer {
public:
    std::vector<UITween> inTweens, outTweens;

    /// Makes an object pop in with its window. With `popsOut` it also shrinks away, which delays the hiding: not for a
    /// window that code hides and shows again within a frame.
    static UITweener& AddPop(GameObject& object, bool popsOut = false);

    float In();
    float Out();
};

/// Plays its tweens on demand.
class UITweenContainer final : public UITweenPlayer {
public:
    std::vector<UITween> tweens;

    void Fire() { Play(tweens, Direction::In); }
};

} // namespace QuorvexGames::Valdrune
