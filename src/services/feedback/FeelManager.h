#pragma once

#include "core/behaviours/SceneSingleton.h"
#include "engine/canvas/Forward.h"
#include "services/feedback/FeelEvent.h"

#include <map>

namespace QuorvexGames::Platform {
enum class HapticPreset;
}

namespace QuorvexGames::Valdrune {

class FeedbackPlayer;
class FeedbackPool;
class FeelMenuExitObjectPoolHandler;
class HapticFeedback;
class ScaleShaker;
class SoundFeedback;

/// The one place where game code asks for a sound, a pulse, a floating text or a shake. An event without a player is
/// ignored. There is one piece of music at a time: an event that has some ends that of the others.
class FeelManager final : public SerializedSceneSingleton<FeelManager> {
public:
    /// With the players of assets/config/Feedbacks.json and the pools of their effects.
    static FeelManager& Build(GameObject& root);

    void Play(FeelEvent feelEvent) { Play(feelEvent, {}, 1); }
    void Play(FeelEvent feelEvent, Vec3 position, float intensity);
    /// `value` is the floating text.
    void Play(FeelEvent feelEvent, Vec3 position, std::string value);
    void Play(FeelEvent feelEvent, ScaleShaker& targetScaleShaker);
    void Play(FeelEvent feelEvent, ScaleShaker& targetScaleShaker, Label& targetText);
    void Play(FeelEvent feelEvent, RectTransform& targetRectangle, Label& targetText, Vec2 sizeDeltaRemapZero,
              float startFontSize);
    void Stop(FeelEvent feelEvent);

    /// Levels count from 1.
    void PlayGunShotSound(int level, Vec3 position);
    void StopGunSound(int level);

    /// Switching the music on starts that of the hangar, unless another piece is running.
    void SetMusicFeedbacksStatus(bool status);
    void SetSoundFeedbacksStatus(bool status);
    void SetHapticFeedbacksStatus(bool status);

    /// Hides the effects that are still showing.
    void ClearPools();
    /// The battle's floating texts go below these areas of the screen, in pixels, rather than cover them, and keep
    /// within `within`; those of `passing` show for a moment only (`FeedbackPool::Passing`), and those of `arriving`
    /// may come where a text stands (`FeedbackPool::Arriving`).
    void KeepBattleTextsOff(std::function<std::span<const Rect>()> areas, std::function<Rect()> within = {},
                            std::function<std::span<const Rect>()> passing = {},
                            std::function<std::span<const Rect>()> arriving = {});

private:
    /// A step with the value that it was authored with, which a switch takes away and gives back.
    template <class Step, class Value>
    using Registry = std::vector<std::pair<Step*, Value>>;

    void OnCreated() override;
    void OnUpdate() override;
    FeedbackPlayer* PlayerOf(FeelEvent feelEvent) const;
    FeedbackPlayer* GunSoundOf(int level) const;
    /// The first step of that kind of the event's player, or null.
    template <class Step>
    Step* StepOf(FeelEvent feelEvent) const;
    void MakeWayForMusic(const FeedbackPlayer& player);

    std::vector<Ref<FeelMenuExitObjectPoolHandler>> _feelMenuExitObjectPoolHandlers;
    Ref<FeedbackPool> _battlePool;
    std::map<FeelEvent, Ref<FeedbackPlayer>> _feedbacks;
    std::vector<Ref<FeedbackPlayer>> _gunSounds;
    Registry<SoundFeedback, float> _musicData;
    Registry<SoundFeedback, Vec2> _soundData;
    Registry<HapticFeedback, Platform::HapticPreset> _hapticData;
    bool _isGamePaused = false;
};

} // namespace QuorvexGames::Valdrune
