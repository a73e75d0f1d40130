/*
 * Adds the decorations that draw the eye: glows, turning rays, particles and a breathing scale.
 * Rays and Pulse get their motion from a Ticker, which works out the pose from the absolute real
 * time at each update, so nothing accumulates and objects with equal settings move in step. The
 * particle builders share Emitter and differ in their settings; Sparkles is the one that starts by
 * itself, while the others wait for `Play`.
 */
#include "ui/theme/Kit.h"

#include "engine/base/Time.h"

namespace QuorvexGames::Valdrune::Ui {

namespace {

/// Poses its object by the real time.
class Ticker final : public Component {
public:
    explicit Ticker(std::function<void(Transform&, double seconds)> pose) : _pose(std::move(pose)) {}

private:
    void OnUpdate() override { _pose(GetTransform(), Time::RealNow()); }

    std::function<void(Transform&, double)> _pose;
};

Widget<CanvasParticles> Emitter(Parent parent, std::string name, Sprite sprite) {
    auto& particles = parent.Add(std::move(name), {}).GetObject().AddComponent<CanvasParticles>();
    particles.Sprite = std::move(sprite);
    return Widget(particles).Floating();
}

} // namespace

Widget<Image> Glow(Parent parent, float size, Color color) {
    // Scales the alpha it is given instead of replacing it: 0.5 becomes 0.35.
    return Icon(parent, Theme::GlowShape(), size).Named("Glow").Colored(color.WithAlpha(color.A * 0.7f)).Floating();
}

Widget<Image> Rays(Parent parent, float size, Color color) {
    const auto rays = Icon(parent, Theme::RaysShape(), size).Named("Rays").Colored(color).Floating();
    rays.GetObject().AddComponent<Ticker>([](Transform& transform, double seconds) {
        // Turns 14 degrees a second, a full round in about 25.7 seconds. The remainder is taken in
        // double before narrowing, since a float would lose the fine steps once the clock has
        // grown large.
        transform.SetLocalEuler({0, 0, -float(std::fmod(seconds * 14, 360))});
    });
    return rays;
}

Widget<CanvasParticles> Sparkles(Parent parent, float radius) {
    const auto sparkles = Emitter(parent, "Sparkles", Theme::SparkleShape());
    sparkles->Colors = {Color::White(), Theme::Lighter(Theme::Main, 0.8f)};
    // A wider area gets more of them: a radius of 200 gives 8 a second, and 400 gives 13.
    sparkles->Rate = 3 + radius / 40;
    sparkles->Looping = sparkles->PlaysOnEnable = true;
    sparkles->Radius = radius;
    sparkles->Speed = {5, 30};
    sparkles->Size = {36, 72};
    sparkles->EndScale = 0.2f;
    // On an active object the component was enabled before `PlaysOnEnable` was set above, so the
    // first start has to be made here.
    if (sparkles->IsActiveAndEnabled())
        sparkles->Play();
    return sparkles;
}

Widget<CanvasParticles> Confetti(Parent parent) {
    const auto confetti = Emitter(parent, "Confetti", "ui/confetti");
    confetti->Colors = {Theme::Main, Theme::Go, Theme::Ad, Theme::Danger, Theme::Gems, Color::White()};
    confetti->Burst = 70;
    confetti->Lifetime = 2.4f;
    confetti->Spread = 150;
    confetti->Speed = {500, 2000};
    confetti->Size = {26, 44};
    confetti->Spin = {-500, 500};
    confetti->Gravity = 1400;
    confetti->Drag = 2.4f;
    return confetti;
}

Widget<CanvasParticles> IconBurst(Parent parent, Sprite icon, int count) {
    const auto burst = Emitter(parent, "Burst", std::move(icon));
    burst->Burst = count / 2;
    burst->Duration = 0.25f;
    // The burst sends half at once and the stream sends the rest: 12 gives 6, then 24 a second for
    // 0.25 seconds, another 6. With an odd count such as 13 the extra one goes to the stream.
    burst->Rate = float(count - burst->Burst) / burst->Duration;
    burst->Lifetime = 0.85f;
    burst->Speed = {400, 1100};
    burst->Size = {72, 96};
    burst->Drag = 5;
    burst->EndScale = 0.75f;
    burst->FadeOut = 0.05f;
    return burst;
}

void Pulse(GameObject& object, float amount) {
    GameObject* breathing = &object;
    if (const auto* button = object.GetComponent<ThemedButton>()) { // Between the button and the face that squashes.
        // The ticker overwrites the scale at each update, so it gets an object of its own and
        // leaves the face's scale free for the squash.
        breathing = &Group(object, "Pulse").GetObject();
        // Group adds a last child, so it is moved to the front, ahead of whatever else the button
        // already holds.
        breathing->GetTransform().SetSiblingIndex(0);
        button->Face->GetTransform().SetParent(&breathing->GetTransform(), Keep::Local);
    }
    breathing->AddComponent<Ticker>([amount](Transform& transform, double seconds) {
        // Swings between 1 and 1 + `amount`, so 0.05 never shrinks the object below its own size;
        // one breath takes about 1.26 seconds.
        transform.SetLocalScale(1 + amount * float(0.5 + 0.5 * std::sin(seconds * 5)));
    });
}

} // namespace QuorvexGames::Valdrune::Ui
