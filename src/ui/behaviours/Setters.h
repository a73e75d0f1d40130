#pragma once

#include "core/behaviours/MyBehaviour.h"
#include "engine/canvas/Forward.h"

namespace QuorvexGames::Engine {
class MeshRenderer;
}

// Components that set something on the engine, or on a neighbour on their object when there is one.
namespace QuorvexGames::Valdrune {

class SetTargetFPS final : public Component {
    void OnCreate() override;
};

/// Lets touches through the image where it is nearly clear.
class SetAlphaHitTestMinimumThreshold final : public MyBehaviour {
public:
    float value = 0.01f;

private:
    void OnFirstFrame() override;
};

class AnimatorKeepControllerState final : public MyBehaviour {
public:
    bool value = false;

private:
    void OnCreate() override;
};

/// Keeps equal animations out of step.
class AnimationRandomStart final : public Component {
    void OnFirstFrame() override;
};

/// Keeps particles within a least and a greatest share of the view's height.
class ParticleSizeControl final : public Component {
public:
    Vec2 _size{0, 0.25f};

private:
    void OnUpdate() override;
};

class RebuildLayoutOnUpdate final : public Component {
    void OnUpdate() override;
};

/// So that a pooled object does not come back with its old trail.
class TrailRendererClear final : public Component {
    void OnDisable() override;
};

/// Fades meshes with a text.
class SyncColorAlphaToFloatingText final : public Component {
public:
    Ref<Label> _targetRender;
    std::vector<Ref<MeshRenderer>> _syncRenderers;

private:
    void OnUpdate() override;
};

} // namespace QuorvexGames::Valdrune
