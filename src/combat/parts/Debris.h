#pragma once

#include "combat/Forward.h"
#include "engine/base/Math.h"
#include "engine/base/Ref.h"
#include "engine/tween/Tween.h"

namespace QuorvexGames::Valdrune {

struct ExplosionSettings;

/// A piece of a model that can fly on its own.
struct Shard {
    Ref<GameObject> Piece;
    Ref<RigidBody> Body;

    /// Gives the piece a box around its mesh and a body, both at rest.
    explicit Shard(MeshRenderer& piece);

    /// Throws it away from `origin`. Its object must be active.
    void Throw(const ExplosionSettings& settings, Vec3 origin) const;
    /// Lets it shrink away, some time after it has been thrown.
    Tween Shrink() const;
    void Freeze() const;
};

/// A shard with its place in the whole model.
class DebrisData {
public:
    explicit DebrisData(const Shard& shard);

    /// Detaches and throws the piece. It is back in its place once it has shrunk away.
    void Break(Vec3 origin);
    void Restore();

private:
    Shard _shard;
    Ref<Transform> _parent;
    Vec3 _position;
    Quat _rotation;
    Vec3 _scale;
    std::optional<int> _layer; ///< Its own, while it is away.
    Tween _shrink;
};

} // namespace QuorvexGames::Valdrune
