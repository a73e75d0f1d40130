#pragma once

#include "engine/render/effects/SpriteShape.h"
#include "engine/render/recipe/RecipeValues.h"

namespace QuorvexGames::Engine {

ENUM_NAMES(SpriteShape, Square, Disc, Glow, Ring, Shockwave, Star, Burst, Puff, Streak, Flame, Plus, Shard, Track, Beam,
           Bolt)

/// The way particles leave: along the object's +z, up, or away from it and level.
enum class ParticleAim { Forward, Up, Outward };
ENUM_NAMES(ParticleAim, Forward, Up, Outward)

/// How a particle is turned: to the camera, flat on the ground, standing, or with its top the way it flies.
enum class ParticleFacing { Camera, Ground, Upright, Motion };
ENUM_NAMES(ParticleFacing, Camera, Ground, Upright, Motion)

/// One kind of particle within an effect.
struct Emitter {
    SpriteShape Shape = SpriteShape::Glow;
    ParticleFacing Facing = ParticleFacing::Camera;
    float Additive = 0; ///< From 0, which hides what is behind it, to 1, which only adds light.

    int Count = 0;         ///< At once, when it starts.
    float Rate = 0;        ///< In a second.
    float PerUnit = 0;     ///< For each unit that the object travels.
    float Delay = 0;       ///< Seconds until it starts.
    float Duration = 0;    ///< Seconds for which it emits, unless the effect loops.
    Interval Life{1, 1};   ///< Seconds.
    bool Attached = false; ///< The particles move with the object.

    Vec3 At;         ///< In the object's axes.
    Interval Radius; ///< From there: on a level ring, or all around when the aim is forward.
    ParticleAim Aim = ParticleAim::Forward;
    float Spread = 0; ///< Degrees off the aim; 180 is anywhere.
    Interval Speed;
    float Gravity = 0; ///< Downwards; below 0 they rise.
    float Drag = 0;    ///< Speed falls to about a third in 1 / drag seconds.
    float Orbit = 0;   ///< Degrees a second about the object; for attached particles.

    Interval Size{1, 1};
    float Stretch = 1;                          ///< Height over width.
    Interval Angle, Spin;                       ///< Degrees, and degrees a second.
    std::vector<float> Grow{1};                 ///< Of the size, evenly over the life.
    std::vector<std::string> Colors{"#FFFFFF"}; ///< Likewise.

    std::vector<Color> Tints; ///< `Colors`, looked up.

    RECORD(Emitter, (), Shape, Facing, Additive, Count, Rate, PerUnit, Delay, Duration, Life, Attached, At, Radius, Aim,
           Spread, Speed, Gravity, Drag, Orbit, Size, Stretch, Angle, Spin, Grow, Colors)

    void Validate() const;
};

/// An effect as assets/effects/ gives it.
struct EffectRecipe {
    std::vector<std::string> Use; ///< Effects whose emitters come first; this one's palette wins over theirs.
    PaletteRecipe Palette;
    float Scale = 1;
    bool Loop = false;
    int Order = 0; ///< The sorting order it gives a system; below 0 for marks on the ground.
    std::vector<Emitter> Emitters;

    RECORD(EffectRecipe, (), Use, Palette, Scale, Loop, Order, Emitters)
};

/// A recipe with all that it uses, scaled and coloured.
struct ParticleEffect {
    std::vector<Emitter> Emitters;
    bool Loops = false;
    int Order = 0;
    float Seconds = 0; ///< Until the last emitter has finished.

    static ParticleEffect Build(std::string_view name);
};

} // namespace QuorvexGames::Engine
