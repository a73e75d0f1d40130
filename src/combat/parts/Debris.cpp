/*
 * Turns mesh pieces into physics bodies that can be thrown off a model, shrink away and return. A
 * break notes the piece's layer, detaches and throws it, and starts the shrink, whose end restores
 * the saved local pose. The noted layer doubles as the sign that a piece is away, so restoring one
 * that is in place does nothing.
 */
#include "combat/parts/Debris.h"

#include "combat/GameLayers.h"
#include "data/config/ConfigSettings.h"
#include "engine/physics/Collider.h"
#include "engine/physics/RigidBody.h"
#include "engine/render/MeshRenderer.h"

namespace QuorvexGames::Valdrune {

Shard::Shard(MeshRenderer& piece) : Piece(piece.GetObject()) {
    const Bounds bounds = piece.LocalBounds();
    Piece->AddComponent<BoxCollider>(bounds.Size(), bounds.Center());
    Body = Piece->AddComponent<RigidBody>();
    Freeze();
}

void Shard::Throw(const ExplosionSettings& settings, Vec3 origin) const {
    Piece->SetLayer(GameLayers::Debries);
    Body->GetCollider().SetEnabled(true);
    Body->SetKinematic(false);
    Body->AddExplosionForce(settings.explosionForce, origin + settings.explosionPosition, settings.explosionRadius,
                            settings.upwardsModifier, settings.mode);
}

Tween Shard::Shrink() const {
    const ConfigSettings& settings = ConfigSettings::Instance();
    return Tweens::Scale(Piece->GetTransform(), 0.0f, settings._destroyedScaleTweenDuration)
        .SetEase(settings._destoyedScaleTweenCurve)
        .SetDelay(settings._destroyedScaleTweenDelay);
}

void Shard::Freeze() const {
    Body->SetKinematic(true);
    Body->GetCollider().SetEnabled(false);
}

DebrisData::DebrisData(const Shard& shard) : _shard(shard) {
    const Transform& piece = shard.Piece->GetTransform();
    _parent = piece.Parent();
    _position = piece.LocalPosition();
    _rotation = piece.LocalRotation();
    _scale = piece.LocalScale();
    if (!_parent)
        Log::Warning("{} has no _parent", shard.Piece->Name);
}

void DebrisData::Break(Vec3 origin) {
    _shrink.Kill();
    // A piece broken again while away already has the debris layer, so only the first break notes
    // it.
    if (!_layer)
        _layer = _shard.Piece->Layer();
    _shard.Piece->GetTransform().SetParent(nullptr);
    _shard.Throw(ConfigSettings::Instance()._robotExplosionSettings, origin);
    // The callback holds `this`, so the object must stay at its address meanwhile; the deque in
    // PartBase keeps elements in place as it grows.
    _shrink = _shard.Shrink().SetOwner(*_parent).OnComplete([this] { Restore(); });
}

void DebrisData::Restore() {
    if (!_layer)
        return;
    // Restore may also come early, and a shrink left running would go on scaling the piece after
    // its return.
    _shrink.Kill();
    _shard.Freeze();
    _shard.Piece->SetLayer(*std::exchange(_layer, std::nullopt));

    Transform& piece = _shard.Piece->GetTransform();
    piece.SetParent(_parent.Get(), Keep::Local);
    piece.SetLocalPosition(_position);
    piece.SetLocalRotation(_rotation);
    piece.SetLocalScale(_scale);
}

} // namespace QuorvexGames::Valdrune
