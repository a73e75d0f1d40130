/*
 * Flies icons to a target and raises ParticleLanded as each one finishes; Add builds the burst and
 * wires up the landing, and PlayStarParticles sets its rate and starts it.
 */
#include "progression/MenuStarParticle.h"

#include "services/feedback/FeedbackPlayer.h"
#include "ui/theme/Kit.h"
#include "ui/windows/UIManager.h"

namespace QuorvexGames::Valdrune {

MenuStarParticle& MenuStarParticle::Add(Sprite icon, Transform& target) {
    const auto burst = Ui::IconBurst(UIManager::Instance()._constantParent, std::move(icon), 1).Named("MenuStars");
    burst->Attractor = target;
    burst->Duration = burst->Lifetime;

    auto& stars = burst.GetObject().AddComponent<MenuStarParticle>();
    stars._starParticles = burst;
    burst->ParticleFinished.Subscribe(&stars, [&stars, bump = Ref(&target.GetObject().AddComponent<ScaleShaker>())] {
        bump->Play();
        stars.ParticleLanded.Raise();
    });
    return stars;
}

void MenuStarParticle::PlayStarParticles(int value) {
    constexpr int MostParticles = 40;
    if (value <= 0)
        return;
    // A value of 100 is cut to 40, and the particles of Burst come off that, so the rate spreads
    // only the rest over Duration.
    _starParticles->Rate = float(std::min(value, MostParticles) - _starParticles->Burst) / _starParticles->Duration;
    _starParticles->Play();
}

} // namespace QuorvexGames::Valdrune
