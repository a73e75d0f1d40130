#pragma once

#include "engine/Forward.h"

#include <vector>

namespace QuorvexGames::Engine {

/// Configuration files may give these by number.
enum class Ease {
    // clang-format off
    Linear = 1,
    InSine, OutSine, InOutSine,
    InQuad, OutQuad, InOutQuad,
    InCubic, OutCubic, InOutCubic,
    InQuart, OutQuart, InOutQuart,
    InQuint, OutQuint, InOutQuint,
    InExpo, OutExpo, InOutExpo,
    InCirc, OutCirc, InOutCirc,
    InElastic, OutElastic, InOutElastic,
    InBack, OutBack, InOutBack,
    InBounce, OutBounce, InOutBounce,
    // clang-format on
};

/// The eased progress at `t`, which runs from 0 to 1. A number that is no ease acts as `OutQuad`.
float Evaluate(Ease ease, float t);

/// A smooth function through key points, level before the first and after the last. Without keys it is 0.
struct Curve {
    struct Key {
        float Time = 0;
        float Value = 0;
        float InTangent = 0;  ///< The slope with which the curve arrives.
        float OutTangent = 0; ///< The slope with which it leaves.
    };

    std::vector<Key> Keys; ///< By rising time.

    /// All from (0, 0) to (1, 1).
    static Curve Linear() { return {{{0, 0, 1, 1}, {1, 1, 1, 1}}}; }
    static Curve EaseInOut() { return {{{0, 0}, {1, 1}}}; }
    static Curve Overshoot() { return {{{0, 0, 4.7f, 4.7f}, {1, 1}}}; }

    float Evaluate(float time) const;
};

} // namespace QuorvexGames::Engine
