/*
 * Plays sounds, music, haptics and floating texts and judges them by what comes out: the clips the
 * mixer names, the peak of the sound heard, the texts on the canvases. The AudioManager tests fill
 * in a configuration of their own; the FeelManager tests build the Feel object and step one frame
 * before they begin. Playback, tweens and texts move on while a test steps, so the steps between a
 * call and its check are part of what is tested.
 */
#include "engine/canvas/Canvases.h"
#include "engine/render/camera/Camera.h"
#include "engine/scene/Template.h"
#include "engine/storage/EnumNames.h"
#include "services/audio/AudioManager.h"
#include "services/audio/ConfigAudio.h"
#include "services/feedback/FeedbackPlayer.h"
#include "services/feedback/FeelManager.h"
#include "support/engine/Listening.h"
#include "support/game/ServicesTest.h"

namespace QuorvexGames::Testing {
namespace {

using namespace testing;

std::vector<std::string> Playing() {
    return AudioMixer::Instance().Playing();
}

class AudioManagerTest : public ServicesTest {
protected:
    ConfigAudio Config;
};

TEST_F(AudioManagerTest, SharedSourcesCutOffAndOneShotsOverlapFromTheSecondFrameOn) {
    const AudioClip gong = AudioClip::Named("match_stop"), bell = AudioClip::Named("reward");
    Config.audioFiles = {{SoundType::Victory, {gong}},
                         {.sound = SoundType::ShopTick, .audioClips = {gong, bell}, .oneSourcePerShot = true}};
    auto& audio = Add<AudioManager>(Config);
    audio.Play(SoundType::Victory);
    EXPECT_THAT(Playing(), IsEmpty());

    Step();
    // The second Victory cuts off the first on their shared source, and neither None nor a sound
    // without an entry adds one.
    for (const SoundType sound : {SoundType::Victory, SoundType::Victory, SoundType::None, SoundType::GameOver})
        audio.Play(sound);
    EXPECT_THAT(Playing(), SizeIs(1));
    audio.Stop(SoundType::Victory);
    // Three shots are asked of two clips, so each clip plays once and the shortage is logged once.
    // Both sound together, as every shot has a source of its own.
    audio.PlayMultiple(SoundType::ShopTick, 3, 0.1f, true);
    StepSeconds(0.3f);
    EXPECT_THAT(Playing(), UnorderedElementsAre("match_stop", "reward"));
    EXPECT_EQ(Logged.Count("Not enought clips."), 1);
}

TEST_F(AudioManagerTest, ThePlaylistGoesRoundAndThePauseSilencesIt) {
    Config.musicClips = {AudioClip::Named("match_stop"), AudioClip::Named("fanfare")};
    Add<AudioManager>(Config);
    for (const int index : {0, 1, 0}) {
        EXPECT_THAT(Playing(), ElementsAre(Config.musicClips[index].Name));
        // Just past the end of the clip, so the next has begun; the third turn finds the first
        // clip again.
        StepSeconds(Config.musicClips[index].Length() + 0.05f);
    }

    const auto volumeAfter = [](Message message) {
        EventManager::Instance().Event(message);
        return AudioMixer::Instance().GroupVolume(AudioGroup::Music);
    };
    EXPECT_EQ(volumeAfter(Message::Pause), -80);
    EXPECT_EQ(volumeAfter(Message::Unpause), 0);
    Data.MusicState = 0;
    EXPECT_EQ(volumeAfter(Message::Unpause), -80);
}

class FeelTest : public ServicesTest {
protected:
    FeelTest() { Step(); }

    /// Of everything that can be asked for, all at once and for half a second.
    float PeakOfEverything() {
        return PeakOf(Listen([&] {
            // Five rounds of six frames make the half second. The events are read from the
            // enumeration, so a new one joins the din by itself.
            for (int round = 0; round < 5; ++round) {
                for (const Enumerator& each : Enumerators<FeelEvent>())
                    Feel.Play(FeelEvent(each.Value), Vec3(), "text");
                for (int level = 1; level <= 20; ++level)
                    Feel.PlayGunShotSound(level, {});
                Step(6);
            }
        }));
    }

    static std::vector<std::string> Texts() {
        std::vector<std::string> texts;
        for (const ScreenItem& item : Canvases::Instance().Describe())
            texts.push_back(item.Text);
        return texts;
    }

    FeelManager& Feel = Instantiate("Feel", FeelManager::Build).RequireComponent<FeelManager>();
};

TEST_F(FeelTest, TheWholeDinDoesNotClipAndTheSwitchesSilenceIt) {
    int pulses = 0;
    Local.Haptics.Played.Subscribe(&Owner, [&] { ++pulses; });
    // The peak must stay under 1, where sound would clip, and above 0.5, so that near silence
    // cannot pass.
    EXPECT_THAT(PeakOfEverything(), AllOf(Gt(0.5f), Lt(1)));
    EXPECT_GT(std::exchange(pulses, 0), 0);
    EXPECT_THAT(Logged.Take(LogLevel::Error), IsEmpty());

    Feel.SetSoundFeedbacksStatus(false);
    Feel.SetMusicFeedbacksStatus(false);
    Feel.SetHapticFeedbacksStatus(false);
    StepSeconds(4);
    EXPECT_EQ(PeakOfEverything(), 0);
    EXPECT_EQ(pulses, 0);

    Feel.SetSoundFeedbacksStatus(true);
    Feel.SetHapticFeedbacksStatus(true);
    EXPECT_GT(PeakOfEverything(), 0.5f);
    EXPECT_GT(pulses, 0);

    Data.SoundState = 0;
    Data.MusicState = 0;
    // The feel switches are all on again here, so the silence below comes from the saved states
    // that AudioManager brings to the mixer.
    Feel.SetMusicFeedbacksStatus(true);
    Add<AudioManager>(Resources::Load<ConfigAudio>("ConfigAudio"));
    Step(2);
    EXPECT_EQ(PeakOfEverything(), 0) << "the saved switches hold through the mixer alone";
}

TEST_F(FeelTest, OnePieceOfMusicPlaysAndFollowsTheMusicSwitchAlone) {
    const auto playingAfter = [&](FeelEvent feelEvent) {
        Feel.Play(feelEvent);
        StepSeconds(5);
        return Playing();
    };
    // The comma operator steps two frames before the listening begins, so that a switch just set
    // has taken effect.
    const auto peak = [&] { return Step(2), PeakOf(Listen([&] { StepSeconds(0.5f); })); };

    Feel.SetMusicFeedbacksStatus(true);
    EXPECT_THAT(playingAfter(FeelEvent::MergeMenuStart), ElementsAre("music_hangar"));
    EXPECT_THAT(playingAfter(FeelEvent::MatchStart), ElementsAre("music_battle"));
    Feel.SetSoundFeedbacksStatus(false);
    EXPECT_GT(peak(), 0.05f);
    Feel.SetMusicFeedbacksStatus(false);
    EXPECT_EQ(peak(), 0);
    Feel.SetMusicFeedbacksStatus(true);
    EXPECT_GT(peak(), 0.05f);
    EXPECT_THAT(Playing(), ElementsAre("music_battle"));
    EXPECT_THAT(playingAfter(FeelEvent::MergeMenuStart), ElementsAre("music_hangar")) << "the match was left";
}

TEST_F(FeelTest, AFlameBurnsUntilItIsStoppedAndUnknownLevelsAreSilent) {
    Feel.PlayGunShotSound(9, {});
    StepSeconds(5);
    EXPECT_THAT(Playing(), ElementsAre("gun_flame"));
    // A stopped clock silences the flame without ending it: it is heard again at scale 1 with no
    // new shot.
    Time::SetScale(0);
    Step(2);
    EXPECT_EQ(PeakOf(Listen([&] { Step(5); })), 0);
    Time::SetScale(1);
    EXPECT_GT(PeakOf(Listen([&] { Step(5); })), 0);
    Feel.StopGunSound(9);
    // An unknown level is stopped without a word but logged when played, hence the single error
    // below.
    Feel.StopGunSound(21);
    Feel.PlayGunShotSound(0, {});
    EXPECT_THAT(Playing(), IsEmpty());
    EXPECT_THAT(Logged.Take(LogLevel::Error), ElementsAre("No sound found for level=0"));
}

TEST_F(FeelTest, FloatingTextsFadeAwayOrAreClearedAndTheirObjectsServeAgain) {
    const Vec3 middle{270, 480, 0};
    Feel.Play(FeelEvent::PartDowngrade, middle, "Weaker");
    StepSeconds(1);
    EXPECT_THAT(Texts(), ElementsAre("Weaker"));
    Feel.ClearPools();
    EXPECT_THAT(Texts(), IsEmpty());

    Feel.Play(FeelEvent::TabLocked, middle, "Locked");
    StepSeconds(1);
    EXPECT_THAT(Texts(), ElementsAre("Locked"));
    StepSeconds(1);
    EXPECT_THAT(Texts(), IsEmpty());
    // Two texts have been shown and one object is there: the cleared one served again.
    EXPECT_THAT(Feel.GetObject().FindChild("MenuFeedbacks")->FindChild("Effects")->GetTransform().Children(),
                SizeIs(1));
}

TEST_F(FeelTest, QuickHitsAtOnePlaceAddUpToOneNumber) {
    Add<Camera>().GetObject().Tag = Camera::MainTag; // Looking along +z.
    const Vec3 robot{0, 5, 40}, other{12, 5, 40};
    // Hits 0.1 seconds apart at one place join into one number, 20 + 20 + 20 = 60, while the hit
    // 12 units aside keeps its own 7.
    for (int hit = 0; hit < 3; ++hit) {
        Feel.Play(FeelEvent::DamageFloatingText, robot, 20.0f);
        StepSeconds(0.1f);
    }
    Feel.Play(FeelEvent::DamageFloatingText, other, 7.0f);
    StepSeconds(0.1f);
    EXPECT_THAT(Texts(), testing::UnorderedElementsAre("60", "7"));

    StepSeconds(0.05f);
    // By now 0.25 seconds have passed since the robot's last hit, and the 60 takes no more.
    Feel.Play(FeelEvent::DamageFloatingText, robot, 20.0f);
    StepSeconds(0.05f);
    EXPECT_THAT(Texts(), testing::UnorderedElementsAre("60", "7", "20")) << "a later hit has a number of its own";
}

TEST_F(FeelTest, AShakenTargetAlwaysComesBackToItsScale) {
    auto& shaker = Add<ScaleShaker>();
    shaker.GetTransform().SetLocalScale(2);
    for (int i = 0; i < 4; ++i) {
        // A new shake starts while the last one is still running. Were the scale of that moment
        // taken as the one to return to, the target would drift away from 2.
        Feel.Play(FeelEvent::WallDamaged, shaker);
        Step(2);
        EXPECT_NE(shaker.GetTransform().LocalScale(), Vec3(2));
    }
    shaker.GetObject().SetActive(false);
    EXPECT_NEAR(glm::distance(shaker.GetTransform().LocalScale(), Vec3(2)), 0, 1e-4f);
}

TEST_F(FeelTest, APlayerCompletesWhenItsEnabledStepsHaveEndedButNotWhenStopped) {
    auto& player = Add<FeedbackPlayer>();
    Transform& target = player.GetTransform();
    player.AddTween([&] { return Tweens::Scale(target, 3, 0.5f); }, "UpScale")
        .AddTween([&] { return Tweens::Scale(target, 0, 5); }, "DownScale");
    // Had this step counted, completion would take 5 seconds and the scale would not stay at 3.
    player.Get("DownScale").Enabled = false;
    int completions = 0;
    player.Completed.Subscribe(&Owner, [&] { ++completions; });

    player.Play();
    Step(5);
    player.Stop();
    StepSeconds(1);
    EXPECT_EQ(completions, 0);

    // Feedback runs on at time scale 0: after 0.4 seconds the tween of 0.5 is still going, after
    // 0.6 it has completed.
    Time::SetScale(0);
    player.Play();
    StepSeconds(0.4f);
    EXPECT_TRUE(player.IsPlaying());
    StepSeconds(0.2f);
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(target.LocalScale(), Vec3(3));
}

} // namespace
} // namespace QuorvexGames::Testing
