#pragma once

#include "engine/canvas/Forward.h"
#include "engine/canvas/Sprite.h"
#include "engine/scene/Component.h"

namespace QuorvexGames::Valdrune {

/// What a match has won, flying from the middle of the merge screen to the place that counts it.
class MenuStarParticle final : public Component {
public:
    Event<> ParticleLanded;

    /// Builds it on the canvas's overlay. Each particle gives `target` a bump as it lands.
    static MenuStarParticle& Add(Sprite icon, Transform& target);

    /// About `value` particles; nothing for 0 or less.
    void PlayStarParticles(int value);

private:
    Ref<CanvasParticles> _starParticles;
};

} // namespace QuorvexGames::Valdrune
