/*
 * Maps linear progress to eased progress through a table of formulas, and evaluates curves given
 * by keys with tangents.
 */
#include "engine/tween/Ease.h"

#include <numbers>

namespace QuorvexGames::Engine {

namespace {

constexpr float Pi = std::numbers::pi_v<float>;

/// Four parabolas, each a quarter as high as the one before.
float BounceOut(float t) {
    // On this scale the arcs meet the value 1 at 1, 2, 2.5 and 2.75, the last being t = 1.
    const float x = t * 2.75f;
    const auto arc = [x](float middle, float height) { return (x - middle) * (x - middle) + 1 - height; };
    return x < 1 ? arc(0, 1) : x < 2 ? arc(1.5f, 0.25f) : x < 2.5f ? arc(2.25f, 0.0625f) : arc(2.625f, 0.015625f);
}

/// The "in" form of each family, in the order of `Ease`. The other two forms are mirrored from it.
constexpr std::array<float (*)(float), 10> Families{
    [](float t) { return 1 - std::cos(t * Pi / 2); },
    [](float t) { return t * t; },
    [](float t) { return t * t * t; },
    [](float t) { return t * t * t * t; },
    [](float t) { return t * t * t * t * t; },
    [](float t) { return std::exp2(10 * (t - 1)); },
    [](float t) { return 1 - std::sqrt(1 - t * t); },
    [](float t) { return std::exp2(10 * (t - 1)) * std::cos((t - 1) * 2 * Pi / 0.3f); },
    [](float t) { return t * t * (2.70158f * t - 1.70158f); },
    [](float t) { return 1 - BounceOut(1 - t); },
};

} // namespace

float Evaluate(Ease ease, float t) {
    // The ends are exact, which the formulas alone would not ensure: the exponential one gives
    // about 0.001 at 0. In between, a result may leave the range from 0 to 1.
    if (t <= 0 || t >= 1 || ease == Ease::Linear)
        return std::clamp(t, 0.0f, 1.0f);
    if (ease < Ease::Linear || ease > Ease::InOutBounce)
        ease = Ease::OutQuad;
    // Relies on `Ease` listing in, out and in-out for each family in turn. Index 4 is family 1,
    // the square, in its out form: t = 0.25 gives 1 - 0.75 * 0.75 = 0.4375.
    const int index = int(ease) - int(Ease::InSine);
    const auto in = Families[index / 3];
    switch (index % 3) {
    case 0: return in(t);
    case 1: return 1 - in(1 - t);
    default: return t < 0.5f ? in(2 * t) / 2 : 1 - in(2 - 2 * t) / 2;
    }
}

float Curve::Evaluate(float time) const {
    if (Keys.empty())
        return 0;
    // The keys must be sorted by time. The key found is strictly later than `time` and the one
    // before it is not, so the span below is never 0; of two keys at the same time, the later one
    // counts from that time on.
    const auto next = std::ranges::upper_bound(Keys, time, {}, &Key::Time);
    if (next == Keys.begin() || next == Keys.end())
        return next == Keys.begin() ? next->Value : Keys.back().Value;
    const Key &a = next[-1], &b = *next;
    const float span = b.Time - a.Time, t = (time - a.Time) / span, u = 1 - t;
    // A cubic Hermite curve. Tangents are slopes per unit of time, hence the factor `span`; with
    // both at 0, t = 0.25 covers about 0.156 of the way.
    return a.Value + (b.Value - a.Value) * t * t * (3 - 2 * t) + span * t * u * (a.OutTangent * u - b.InTangent * t);
}

} // namespace QuorvexGames::Engine
