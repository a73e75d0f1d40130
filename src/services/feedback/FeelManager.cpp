/*
 * Looks up the feedback player of an event or a gun level, then plays or stops it. The overloads
 * that take a text or a target first write it into the player's steps and then end in the same
 * `Play`, which ends other music before it starts its own. `OnCreated` registers the sound, music
 * and haptic steps with their authored values, so it needs the players in place and has to come
 * before the first switch. The three status methods overwrite those values in the steps and
 * restore them from the registries.
 */
#include "services/feedback/FeelManager.h"

#include "engine/base/Log.h"
#include "engine/base/Time.h"
#include "engine/canvas/Label.h"
#include "services/feedback/FeedbackPool.h"
#include "services/feedback/FeedbackSteps.h"
#include "services/feedback/PooledFeedbacks.h"
#include "services/feedback/SoundFeedback.h"

#include <ranges>

namespace QuorvexGames::Valdrune {

// The values are read from the steps themselves, so a step that had already been switched off
// would be registered as silent for good.
void FeelManager::OnCreated() {
    for (const auto& [feelEvent, player] : _feedbacks) {
        for (SoundFeedback* sound : player->FindAll<SoundFeedback>()) {
            // The hangar's sounds count as music whatever their group. For music only the upper
            // volume is kept: one authored at 0.4 to 0.6 plays at a steady 0.6 once the switch has
            // set it.
            if (feelEvent == FeelEvent::MergeMenuStart || sound->Group == AudioGroup::Music)
                _musicData.emplace_back(sound, sound->Volume.y);
            else
                _soundData.emplace_back(sound, sound->Volume);
        }
        if (auto* haptic = player->Find<HapticFeedback>())
            _hapticData.emplace_back(haptic, haptic->Preset);
    }
    // Gun sounds follow the sound switch, whatever their group.
    for (const Ref<FeedbackPlayer>& player : _gunSounds)
        if (auto* sound = player->Find<SoundFeedback>())
            _soundData.emplace_back(sound, sound->Volume);
}

// A burning flame waits with the game.
void FeelManager::OnUpdate() {
    const bool isPaused = Time::Scale() == 0;
    // Goes on only in the frame in which the pause begins or ends, so the voices are told once for
    // each change.
    if (std::exchange(_isGamePaused, isPaused) == isPaused)
        return;
    for (const Ref<FeedbackPlayer>& player : _gunSounds)
        for (SoundFeedback* sound : player->FindAll<SoundFeedback>())
            sound->SetPaused(isPaused);
}

FeedbackPlayer* FeelManager::PlayerOf(FeelEvent feelEvent) const {
    const auto player = _feedbacks.find(feelEvent);
    return player == _feedbacks.end() ? nullptr : player->second.Get();
}

FeedbackPlayer* FeelManager::GunSoundOf(int level) const {
    // With three sounds, level 3 gives index 2, while levels 0 and 4 give null. `std::ssize` keeps
    // the comparison signed.
    return level >= 1 && level <= std::ssize(_gunSounds) ? _gunSounds[level - 1].Get() : nullptr;
}

template <class Step>
Step* FeelManager::StepOf(FeelEvent feelEvent) const {
    const FeedbackPlayer* player = PlayerOf(feelEvent);
    return player ? player->Find<Step>() : nullptr;
}

void FeelManager::Play(FeelEvent feelEvent, Vec3 position, float intensity) {
    if (FeedbackPlayer* player = PlayerOf(feelEvent)) {
        // Before the player starts, so that two pieces do not start out together.
        MakeWayForMusic(*player);
        player->Play(position, intensity);
    }
}

// The player's own music is left running, so an event repeated while its loop sounds does not
// restart it: `SoundFeedback::Play` ignores a loop that is already sounding.
void FeelManager::MakeWayForMusic(const FeedbackPlayer& player) {
    const auto music = std::views::keys(_musicData);
    const auto isOwn = [own = player.FindAll<SoundFeedback>()](SoundFeedback* step) {
        return std::ranges::count(own, step) > 0;
    };
    // A player without music, such as one with a mere click, leaves the current piece alone.
    if (std::ranges::none_of(music, isOwn))
        return;
    for (SoundFeedback* step : music)
        if (!isOwn(step))
            step->Stop();
}

void FeelManager::Play(FeelEvent feelEvent, Vec3 position, std::string value) {
    // The step reads `Value` while it plays, so it is set first. It stays in the step, and shows
    // only if the step has no `Key` and does not show the intensity.
    if (auto* text = StepOf<FloatingTextFeedback>(feelEvent))
        text->Value = std::move(value);
    Play(feelEvent, position, 1);
}

void FeelManager::Play(FeelEvent feelEvent, ScaleShaker& targetScaleShaker) {
    if (auto* shake = StepOf<ScaleShakeFeedback>(feelEvent))
        shake->Target = targetScaleShaker;
    // The cue is where the target stands, with an intensity of 1.
    Play(feelEvent, targetScaleShaker.GetTransform().Position(), 1);
}

void FeelManager::Play(FeelEvent feelEvent, ScaleShaker& targetScaleShaker, Label& targetText) {
    if (auto* color = StepOf<TextColorFeedback>(feelEvent))
        color->Target = targetText;
    Play(feelEvent, targetScaleShaker);
}

// Each of the three steps is optional, and those that the player has are aimed before it plays.
// The cue itself is at the origin, since the targets say where to act.
void FeelManager::Play(FeelEvent feelEvent, RectTransform& targetRectangle, Label& targetText, Vec2 sizeDeltaRemapZero,
                       float startFontSize) {
    if (auto* size = StepOf<SizeDeltaFeedback>(feelEvent)) {
        size->Target = targetRectangle;
        size->RemapZero = sizeDeltaRemapZero;
    }
    if (auto* fontSize = StepOf<FontSizeFeedback>(feelEvent)) {
        fontSize->Target = targetText;
        fontSize->RemapZero = startFontSize;
    }
    if (auto* scale = StepOf<ScaleFeedback>(feelEvent))
        scale->Target = targetRectangle.GetTransform();
    Play(feelEvent);
}

void FeelManager::Stop(FeelEvent feelEvent) {
    if (FeedbackPlayer* player = PlayerOf(feelEvent))
        player->Stop();
}

// A level without a sound is logged here, whereas `StopGunSound` passes over it in silence.
void FeelManager::PlayGunShotSound(int level, Vec3 position) {
    if (FeedbackPlayer* player = GunSoundOf(level))
        player->Play(position);
    else
        Log::Error("No sound found for level={}", level);
}

void FeelManager::StopGunSound(int level) {
    if (FeedbackPlayer* player = GunSoundOf(level))
        player->Stop();
}

void FeelManager::SetMusicFeedbacksStatus(bool status) {
    // Volumes come first, as a step started below draws its volume from them. `SetVolume` also
    // reaches the voice that is sounding.
    for (const auto& [step, volume] : _musicData)
        step->SetVolume(Vec2(status ? volume : 0));

    // The other pieces run on in silence, since only their own events can start them.
    FeedbackPlayer* hangar = PlayerOf(FeelEvent::MergeMenuStart);
    // A battle piece that ran on in silence is still sounding when the music comes back, so the
    // hangar's stays off. In the hangar the loop was stopped, so it has to be started again.
    if (!hangar || (status && std::ranges::any_of(std::views::keys(_musicData), &SoundFeedback::IsSounding)))
        return;
    for (SoundFeedback* step : hangar->FindAll<SoundFeedback>()) {
        // Played step by step rather than through the player, so that the event's other steps do
        // not run.
        if (status)
            step->Play(*hangar, {});
        else
            step->Stop();
    }
}

void FeelManager::SetSoundFeedbacksStatus(bool status) {
    // Both bounds come back as authored, so a sound keeps its random spread.
    for (const auto& [step, volume] : _soundData)
        step->SetVolume(status ? volume : Vec2());
}

void FeelManager::SetHapticFeedbacksStatus(bool status) {
    for (const auto& [step, preset] : _hapticData)
        step->Preset = status ? preset : Platform::HapticPreset::None;
}

void FeelManager::ClearPools() {
    for (const auto& handler : _feelMenuExitObjectPoolHandlers)
        handler->Release();
    // A flame that was burning when its match was left has nobody else to put it out.
    for (const auto& gunSound : _gunSounds)
        gunSound->Stop();
}

// The functions are stored in the pool rather than called here, so whatever they capture must live
// until they are replaced or the pool is gone. Without a battle pool they are dropped.
void FeelManager::KeepBattleTextsOff(std::function<std::span<const Rect>()> areas, std::function<Rect()> within,
                                     std::function<std::span<const Rect>()> passing,
                                     std::function<std::span<const Rect>()> arriving) {
    if (_battlePool) {
        _battlePool->KeepOff = std::move(areas);
        _battlePool->Within = std::move(within);
        _battlePool->Passing = std::move(passing);
        _battlePool->Arriving = std::move(arriving);
    }
}

} // namespace QuorvexGames::Valdrune
