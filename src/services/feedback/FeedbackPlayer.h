#pragma once

#include "engine/scene/Component.h"
#include "engine/tween/Tween.h"

namespace QuorvexGames::Valdrune {

class FeedbackPlayer;

/// Where and how strongly a feedback is played.
struct FeedbackCue {
    Vec3 Position;
    float Intensity = 1;
};

/// One step of a feedback player: a sound, a pulse, a text, an animation.
class Feedback {
public:
    std::string Label;
    bool Enabled = true;

    virtual ~Feedback() = default;

    virtual void Play(FeedbackPlayer& player, const FeedbackCue& cue) = 0;
    virtual void Stop() {}
    /// Whether its player has to wait for it to complete.
    virtual bool IsPlaying() const { return false; }
};

/// Plays the tween or sequence that `Animate` makes. Played again, it first completes the last one.
class TweenFeedback : public Feedback {
public:
    std::function<Tween()> Animate;

    void Play(FeedbackPlayer& player, const FeedbackCue& cue) override;
    void Stop() override { _tween.Kill(); }
    bool IsPlaying() const override { return _tween.IsActive(); }

protected:
    virtual Tween MakeTween() { return Animate(); }

private:
    Tween _tween;
};

/// Plays its enabled steps together. Deactivating its object stops it, except that short sounds ring out.
class FeedbackPlayer final : public Component {
public:
    bool PlaysOnEnable = false;
    bool RealTime = true; ///< Its animations run on through the pause.
    Event<> Played;
    /// When its animations have ended by themselves; never in the frame of `Play`.
    Event<> Completed;

    template <class Step>
    Step& Add(Step step) {
        return static_cast<Step&>(*_steps.emplace_back(std::make_unique<Step>(std::move(step))));
    }
    FeedbackPlayer& AddTween(std::function<Tween()> animate, std::string label = {});
    /// By its name in assets/sounds.
    FeedbackPlayer& AddSound(std::string_view sound);

    /// Its steps of a kind, and the first of those or null.
    template <class Step>
    std::vector<Step*> FindAll() const {
        std::vector<Step*> found;
        for (const auto& step : _steps)
            if (auto* match = dynamic_cast<Step*>(step.get()))
                found.push_back(match);
        return found;
    }
    template <class Step>
    Step* Find() const {
        const auto found = FindAll<Step>();
        return found.empty() ? nullptr : found.front();
    }
    /// Throws when no step has that label.
    Feedback& Get(std::string_view label) const;

    /// Without a position, at its own. On an inactive object it does nothing.
    void Play() { Play(GetTransform().Position()); }
    void Play(Vec3 position, float intensity = 1);
    /// Leaves everything where it stands.
    void Stop();
    bool IsPlaying() const { return _completion.IsRunning(); }

private:
    void OnEnable() override;
    void OnDisable() override;
    Task<> AwaitCompletion();

    std::vector<std::unique_ptr<Feedback>> _steps;
    TaskHandle _completion;
};

/// Bounces its object's scale, and always leaves it as it was.
class ScaleShaker final : public Component {
public:
    int Channel = 0; ///< Names the group of shakers that it belongs to.
    Vec3 Amount{0.12f};
    float Duration = 0.3f; ///< Seconds of real time.

    void Play() { Play(Amount, Duration); }
    void Play(Vec3 amount, float duration);

private:
    void OnDisable() override { _shake.Complete(); }

    Tween _shake;
};

} // namespace QuorvexGames::Valdrune
