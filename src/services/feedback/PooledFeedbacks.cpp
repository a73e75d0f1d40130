/*
 * Shows floating texts and bursts on objects taken from a pool. Each `Play` takes an effect at the
 * cue, sets everything that differs between feedbacks, and starts an animation that deactivates
 * the effect at its end, which returns it to the pool. A text of the intensity may instead add to
 * a number that is still showing nearby and start its flight again.
 */
#include "services/feedback/PooledFeedbacks.h"

#include "core/text/LocalizationExtensions.h"
#include "engine/base/Time.h"
#include "engine/canvas/CanvasParticles.h"
#include "engine/canvas/Image.h"
#include "engine/canvas/Label.h"
#include "services/feedback/FeedbackPool.h"

namespace QuorvexGames::Valdrune {
namespace {

constexpr float TextWidth = 900;
constexpr float ScreenMargin = 32;

// Makes the fixed parts only; `Write` and `Fly` set the style, the text and the motion at each
// use.
void BuildText(GameObject& root) {
    RectTransform::Of(root)
        .CreateChild("Text")
        .PlaceCenter(Anchor::Center, {}, {TextWidth, 200})
        .GetObject()
        .AddComponent<Label>();
}

// The shapes are white so that the colours set at each play can tint them.
void BuildBurst(GameObject& root) {
    RectTransform& rect = RectTransform::Of(root);
    rect.CreateChild("Ring").GetObject().AddComponent<Image>(Sprite::FromSvg(
        R"(<circle cx="128" cy="128" r="116" fill="none" stroke="#fff" stroke-width="18"/>)", {256, 256}));
    auto& sparks = rect.CreateChild("Sparks").GetObject().AddComponent<CanvasParticles>();
    sparks.Sprite =
        Sprite::FromSvg(R"(<path d="M32 2Q37 27 62 32Q37 37 32 62Q27 37 2 32Q27 27 32 2Z" fill="#fff"/>)", {64, 64});
    sparks.Duration = 0;
    sparks.Drag = 4;
    sparks.Spin = {-200, 200};
    sparks.EndScale = 0.3f;
}

/// Runs `show` from 0 to 1, and then gives the effect back to its pool.
Tween Animate(GameObject& effect, float duration, bool realTime, std::function<void(float)> show) {
    Tweens::KillAll(effect); // A pool that was emptied has left its last animation running.
    // Sets the first frame at once, so a reused effect does not appear as its last animation left
    // it.
    show(0);
    // Linear, because `show` applies its own curves to the plain share of time that has passed.
    return Tween(effect, duration, {}, std::move(show))
        .SetEase(Ease::Linear)
        .SetRealTime(realTime)
        .OnComplete([&effect] { effect.SetActive(false); });
}

/// How far a text that starts on the screen must move sideways to be read whole.
float ShiftIntoView(GameObject& effect, float textWidth) {
    const float x = effect.GetTransform().LocalPosition().x;
    const Rect& view = RectTransform::Of(*effect.Parent()).LocalRect();
    // A text that starts beyond the side edges is left there rather than pulled into view.
    if (x < view.Min.x || x > view.Max.x)
        return 0;
    // In a view 1080 wide centred on 0, a text 300 wide may be up to 358 from the middle, so one
    // at 500 moves by -142. A text too wide for the view gets a reach of 0 and is centred.
    const float reach = std::max((view.Width() - textWidth) / 2 - ScreenMargin, 0.0f);
    return std::clamp(x, view.Center().x - reach, view.Center().x + reach) - x;
}

} // namespace

void FloatingTextFeedback::Play(FeedbackPlayer& player, const FeedbackCue& cue) {
    if (!Pool)
        return;
    const double now = player.RealTime ? Time::RealNow() : Time::Now();
    // Cues of 12 and 8.4 show "12" and then "20", as the unrounded total is kept. `Since` stays
    // that of the first cue, so a steady stream still starts a new number once `Gathers` has
    // passed. `Place` follows the latest cue, so a moving target keeps its number.
    if (Gathering* gathering = ShowsIntensity && Gathers > 0 ? GatheringAt(cue.Position, now) : nullptr) {
        gathering->Place = cue.Position;
        gathering->Total += cue.Intensity;
        Write(*gathering->Effect, std::to_string(RoundToInt(gathering->Total)));
        gathering->Effect->RequireComponent<FeedbackAnchor>().Renew(); // A new total, to be read again.
        // The same start and travel as before, so the text pops again on its old path instead of
        // drifting elsewhere.
        return Fly(*gathering->Effect, player.RealTime, gathering->Start, gathering->Travel);
    }

    GameObject& effect = Pool->Take("FloatingText", BuildText, cue.Position);
    auto& anchor = effect.RequireComponent<FeedbackAnchor>();
    anchor.KeepsOff = true;
    anchor.GivesWay = ShowsIntensity;
    // A key wins over the intensity, and the intensity over `Value`.
    Engine::Label& label = Write(effect, !Key.empty()     ? LocalizationExtensions::Localize(Key)
                                         : ShowsIntensity ? std::to_string(RoundToInt(cue.Intensity))
                                                          : Value);
    // Only after `Write`, as the shift depends on the measured size of the new text.
    const Vec2 start = Offset + Vec2(ShiftIntoView(effect, label.TextSize().x), 0);
    const Vec2 travel(_random.Range(-Scatter, Scatter), Rise);
    Fly(effect, player.RealTime, start, travel);
    if (ShowsIntensity && Gathers > 0)
        _gathering.push_back({effect, cue.Position, now, cue.Intensity, start, travel});
}

Engine::Label& FloatingTextFeedback::Write(GameObject& effect, const std::string& text) const {
    auto& label = *effect.GetComponentInChildren<Engine::Label>();
    // The whole style is set anew because feedbacks with other settings draw on the same pooled
    // texts. Outline and shadow grow with the size: at 48 they are about 5.3 and 3.4.
    label.Style = {.Face = Font::Heading,
                   .Size = Size,
                   .MinSize = 30,
                   .Wrap = true,
                   .Outline = Size / 9,
                   .Shadow = Size / 14,
                   .OutlineColor = Engine::Color::Hex(0x141B34)};
    label.SetText(Prefix + text + Suffix);
    return label;
}

void FloatingTextFeedback::Fly(GameObject& effect, bool realTime, Vec2 start, Vec2 travel) const {
    auto& label = *effect.GetComponentInChildren<Engine::Label>();
    auto& anchor = effect.RequireComponent<FeedbackAnchor>();
    // Colour and duration are copied, while the label and the anchor are referenced and belong to
    // the effect that the tween runs on.
    Tween animation = Animate(
        effect, Duration, realTime, [&label, &anchor, start, travel, color = Color, duration = Duration](float t) {
            constexpr float PopSeconds = 0.16f, FadeSeconds = 0.25f;
            label.GetRect().SetAnchoredPosition(start + travel * (anchor.Reach() * Evaluate(Ease::OutCubic, t)));
            // Pop and fade last a fixed time whatever the duration. At 0.9 seconds the pop ends at
            // t = 0.18 and the fade begins at about t = 0.72.
            label.GetTransform().SetLocalScale(
                Lerp(0.4f, 1, Evaluate(Ease::OutBack, Clamp01(t * duration / PopSeconds))));
            label.Color = color.WithAlpha(Clamp01((1 - t) * duration / FadeSeconds));
        });
    anchor.Animate(std::move(animation), start, travel);
}

// Within `Gathers` of its start a text is still this feedback's own, as it shows for longer than that.
FloatingTextFeedback::Gathering* FloatingTextFeedback::GatheringAt(Vec3 place, double now) {
    constexpr float Reach = 5; ///< World units from the cue before.
    // Drops texts that are gone, hidden or past their time before searching. The pointer returned
    // leads into this vector, so it must not be kept past the next change to it.
    std::erase_if(_gathering, [&](const Gathering& gathering) {
        return !gathering.Effect || !gathering.Effect->IsActiveSelf() || now - gathering.Since > Gathers;
    });
    const auto found = std::ranges::find_if(
        _gathering, [&](const Gathering& gathering) { return glm::distance(gathering.Place, place) < Reach; });
    return found == _gathering.end() ? nullptr : &*found;
}

void BurstFeedback::Play(FeedbackPlayer& player, const FeedbackCue& cue) {
    if (!Pool)
        return;
    GameObject& effect = Pool->Take("Burst", BuildBurst, cue.Position);
    auto& sparks = *effect.GetComponentInChildren<CanvasParticles>();
    sparks.Colors = Colors;
    sparks.Burst = Count;
    sparks.RealTime = player.RealTime;
    sparks.Lifetime = Duration;
    // Scaled by the drag, so that a stronger drag is met by a faster start. With a radius of 120
    // and a drag of 4, the speeds run from 336 to 720.
    sparks.Speed = Vec2(0.7f, 1.5f) * Radius * sparks.Drag;
    sparks.Size = Vec2(0.7f, 1.3f) * Size;
    sparks.Play();

    auto& ring = *effect.GetComponentInChildren<Image>();
    ring.GetRect().PlaceCenter(Anchor::Center, {}, Vec2(2 * Radius));
    // The effect lasts as long as a spark lives. The ring is gone sooner: its alpha of 0.9 - 1.5t
    // reaches 0 at t = 0.6. Without colours it is white.
    Animate(effect, Duration, player.RealTime,
            [&ring, color = Colors.empty() ? Color::White() : Colors.front()](float t) {
                ring.GetTransform().SetLocalScale(Lerp(0.2f, 1, Evaluate(Ease::OutQuart, t)));
                ring.Color = color.WithAlpha(Clamp01(0.9f - 1.5f * t));
            });
}

} // namespace QuorvexGames::Valdrune
