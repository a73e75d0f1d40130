#pragma once

#include "engine/canvas/Forward.h"
#include "engine/scene/Template.h"

namespace QuorvexGames::Valdrune {

/// Where the cues of a pool's effects lie.
enum class FeedbackSpace { World, Screen };

/// Holds an effect on a screen canvas over the point that it was played at.
class FeedbackAnchor final : public Component {
public:
    void Pin(FeedbackSpace space, Vec3 position);

private:
    void OnLateUpdate() override { Follow(); }
    void Follow();

    FeedbackSpace _space = FeedbackSpace::Screen;
    Vec3 _position;
};

/// A screen canvas of effects that are used again: an inactive child is a free one.
class FeedbackPool final : public Component {
public:
    explicit FeedbackPool(FeedbackSpace space) : _space(space) {}

    /// An active effect named `kind` at `position`, made by `build` if none is free. Whoever takes it deactivates it.
    GameObject& Take(const std::string& kind, const Builder& build, Vec3 position);
    void DeactivateAll();

private:
    const FeedbackSpace _space;
};

/// Empties a pool among its children when the player leaves a screen, so that its effects do not linger over the next.
class FeelMenuExitObjectPoolHandler final : public Component {
public:
    explicit FeelMenuExitObjectPoolHandler(std::string nameObjectPooler)
        : _nameObjectPooler(std::move(nameObjectPooler)) {}

    void Release();

private:
    void OnFirstFrame() override;

    std::string _nameObjectPooler;
    Ref<FeedbackPool> _objectPool;
};

} // namespace QuorvexGames::Valdrune
