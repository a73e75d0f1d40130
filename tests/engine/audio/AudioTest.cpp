/*
 * Writes small JSON recipes into a temporary asset folder, plays them through the mixer and
 * measures the samples that come out while the engine steps. Loudness is judged by the peak and
 * pitch by counting cycles, so the tests need no reference recordings. The device tests build
 * their own AudioSystem under a chosen SDL driver, and the last test synthesises every recipe
 * listed in the asset folder without playing it.
 */
#include "engine/audio/AudioSource.h"
#include "engine/audio/Score.h"
#include "engine/base/Assets.h"
#include "engine/storage/Serialize.h"
#include "support/engine/EngineTest.h"
#include "support/engine/Listening.h"

#include <fstream>
#include <thread>

namespace QuorvexGames::Testing {
namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;

/// A second of A4 that loops without a seam.
constexpr std::string_view Tone = R"({"Peak": 0.5, "LoopSteps": 10,
    "Tracks": [{"Hz": 440, "Length": 0.999, "Sustain": 1, "Attack": 0.001, "Release": 0.001}]})";

// Counts the left channel's rises through zero. A count that is one off shifts the result by 1 /
// duration, which is 5 Hz over 0.2 s, hence the callers' tolerances. Needs a non-empty span, or it
// divides zero by zero.
float HertzOf(std::span<const Vec2> samples) {
    int cycles = 0;
    for (std::size_t i = 1; i < samples.size(); ++i)
        cycles += samples[i - 1].x < 0 && samples[i].x >= 0;
    return float(cycles) * SampleRate / float(samples.size());
}

class AudioTest : public EngineTest {
protected:
    AudioTest() {
        std::filesystem::create_directory(_assets.Path / "sounds");
        Options.AssetFolder = _assets.Path;
        Start();
    }

    AudioClip Clip(std::string_view recipe) {
        const std::string name = fmt::format("sound{}", _count++);
        // The stream is a temporary, so the file is flushed and closed at the end of this
        // statement, before Named reads it.
        std::ofstream(_assets.Path / "sounds" / (name + ".json")) << recipe;
        return AudioClip::Named(name);
    }

    Samples Hear(float seconds) {
        return Listen([&] { StepSeconds(seconds); });
    }

    /// After a change has had time to take effect.
    float SettledPeak() {
        Step(2);
        return PeakOf(Hear(0.1f));
    }

    static AudioMixer& Mixer() { return AudioMixer::Instance(); }

private:
    TempFolder _assets;
    int _count = 0;
};

TEST_F(AudioTest, PatternsSoundTheirNotesInOrder) {
    // Order picks patterns by letter: b is "C#6 | .", the dot is a rest and a is "A4 -". So C#6
    // sounds in step 0, steps 1 to 3 are silent, and A4 starts in step 4 and is held through step
    // 5 by the dash.
    Mixer().Play(Clip(R"({"Step": 0.25, "Tracks": [{"Sustain": 1, "Release": 0.001,
        "Notes": ["A4 -", "C#6 | ."], "Order": "b.a"}]})"));
    const Samples heard = Hear(1.6f);
    const auto step = [&](int i) {
        // Takes 0.2 s from the middle of a 0.25 s step, leaving out 0.02 s at its start and 0.03 s
        // at its end, so attacks and releases at the borders do not disturb the measurement.
        return std::span(heard).subspan(SampleCount(0.25f * i + 0.02f), SampleCount(0.2f));
    };

    EXPECT_NEAR(HertzOf(step(0)), 1108.7f, 6);
    for (const int rest : {1, 2, 3})
        EXPECT_EQ(PeakOf(step(rest)), 0);
    EXPECT_NEAR(HertzOf(step(4)), 440, 6);
    EXPECT_NEAR(HertzOf(step(5)), 440, 6);
}

TEST_F(AudioTest, PitchRaisesAndShortensWhetherHeardOrNot) {
    const AudioClip tone = Clip(Tone);
    // Double pitch turns 440 Hz into 880 and one second into half: still playing after 0.4 s, over
    // after 0.55 s.
    Voice voice = Mixer().Play(tone, {.Pitch = 2});
    EXPECT_NEAR(HertzOf(Hear(0.4f)), 880, 5);
    EXPECT_TRUE(voice.IsPlaying());
    Hear(0.15f);
    EXPECT_FALSE(voice.IsPlaying());

    // The same timing without Listen: a voice must end on time even when nobody collects its
    // samples.
    voice = Mixer().Play(tone, {.Pitch = 2});
    StepSeconds(0.4f);
    EXPECT_TRUE(voice.IsPlaying());
    StepSeconds(0.15f);
    EXPECT_FALSE(voice.IsPlaying());
}

TEST_F(AudioTest, GroupVolumesAreDecibelsAndApart) {
    Mixer().Play(Clip(Tone), {.Group = AudioGroup::Music, .Loop = true});
    StepSeconds(3);
    Mixer().SetGroupVolume(AudioGroup::Sound, -80);
    EXPECT_NEAR(SettledPeak(), 0.5f, 0.01f);
    // -20 dB is a factor of 0.1, so the peak of 0.5 drops to 0.05. At -80 dB the factor would be
    // 0.0001, yet exact silence is expected there.
    Mixer().SetGroupVolume(AudioGroup::Music, -20);
    EXPECT_NEAR(SettledPeak(), 0.05f, 0.001f);
    Mixer().SetGroupVolume(AudioGroup::Music, -80);
    EXPECT_EQ(SettledPeak(), 0);
}

TEST_F(AudioTest, ManyVoicesNeverClip) {
    const AudioClip tone = Clip(Tone);
    // One voice asks for 0.5 * 3 = 1.5, already beyond full scale. The mixer must cap the number
    // of voices and still hold their sum just below 1.
    for (int i = 0; i < 30; ++i)
        Mixer().Play(tone, {.Volume = 3});
    EXPECT_EQ(Mixer().Playing().size(), AudioMixer::VoicesPerClip);
    EXPECT_THAT(PeakOf(Hear(0.5f)), testing::AllOf(testing::Gt(0.9f), testing::Lt(1)));
}

TEST_F(AudioTest, ASourceWaitsWhilePausedAndEndsWithItsObject) {
    GameObject& object = GameObject::Create("Speaker");
    auto& source = object.AddComponent<AudioSource>();
    source.Clip = Clip(Tone);
    source.Play();
    source.Play();
    EXPECT_EQ(Mixer().Playing().size(), 1u);

    source.Pause();
    // Longer than the one-second tone, which is still heard after UnPause: time spent paused does
    // not use it up.
    StepSeconds(2);
    EXPECT_EQ(SettledPeak(), 0);
    source.UnPause();
    EXPECT_GT(SettledPeak(), 0.4f);
    TheRuntime->SetFocus(false);
    EXPECT_EQ(SettledPeak(), 0);
    TheRuntime->SetFocus(true);
    EXPECT_GT(SettledPeak(), 0.4f);
    object.Destroy();
    EXPECT_EQ(SettledPeak(), 0);
}

TEST_F(AudioTest, ABrokenRecipeNamesItsFileAndField) {
    // Each recipe is paired with the text its error must contain. In the second, "ab" asks for a
    // pattern b although only one is given; in the last, every note is a rest.
    const std::pair<const char*, const char*> cases[] = {
        {R"({"Tracks": [{}, {"Notes": ["C4 H4"]}]})", "Tracks[1].Notes: \"H4\""},
        {R"({"Tracks": [{"Notes": ["C4"], "Order": "ab"}]})", "Tracks[0].Order"},
        {R"({"Tracks": [{"Decay": 0}]})", "Tracks[0].Decay"},
        {R"({"Tracks": [{"Wave": "Round"}]})", "Wave"},
        {R"({"Peak": 2, "Tracks": [{}]})", "Peak"},
        {R"({"Tracks": [{"Notes": [". ."]}]})", "nothing is played"},
    };
    for (const auto& [recipe, field] : cases)
        EXPECT_THAT([&] { Clip(recipe); },
                    ThrowsMessage<RecordError>(testing::AllOf(HasSubstr("sounds/sound"), HasSubstr(field))));
}

using AudioDeviceTest = EngineTest;

TEST_F(AudioDeviceTest, AMissingDeviceIsAWarningAndAPresentOnePlays) {
    // SDL reads the driver name when audio is initialised, so each setenv has to come before the
    // AudioSystem it is meant for.
    setenv("SDL_AUDIODRIVER", "none-such", 1);
    {
        AudioSystem audio(true);
        EXPECT_THAT(Logged.Take(LogLevel::Warning), testing::ElementsAre(HasSubstr("No sound device")));
        const Voice voice = audio.Mixer.Play(audio.Load("tick"));
        // Without a device the voice must still run out, or anything waiting for its end would
        // hang.
        audio.Update(1);
        EXPECT_FALSE(voice.IsPlaying());
    }

    const std::filesystem::path file = Folder.Path / "heard.raw";
    setenv("SDL_AUDIODRIVER", "disk", 1);
    setenv("SDL_DISKAUDIOFILE", file.c_str(), 1);
    {
        AudioSystem audio(true);
        const Voice voice = audio.Mixer.Play(audio.Load("tick"));
        // Nothing calls Update here; playback advances by the device's own thread. The loop only
        // polls, and gives up after 3000 * 10 ms = 30 s.
        for (int patience = 3000; voice.IsPlaying() && patience > 0; --patience)
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    // The environment outlives the test, so later ones in this process must not inherit the disk
    // driver. The block above has ended by now, which closes the device before its file is read.
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    Samples heard(std::filesystem::file_size(file) / sizeof(Vec2));
    std::ifstream(file, std::ios::binary).read(reinterpret_cast<char*>(heard.data()), heard.size() * sizeof(Vec2));
    EXPECT_NEAR(PeakOf(heard), LoadRecord<SoundRecipe>("sounds/tick.json").Peak, 0.01f);
}

using SoundsTest = EngineTest;

TEST_F(SoundsTest, EverySoundHoldsSignalAndEndsWithoutAClick) {
    const auto names = Assets::List("sounds", ".json");
    // With an empty list the loop below would pass without checking anything.
    ASSERT_FALSE(names.empty());
    for (const std::string& name : names) {
        const Score score(LoadRecord<SoundRecipe>("sounds/" + name + ".json"));
        const Samples sound = Synthesise(score);
        EXPECT_THAT(PeakOf(sound), testing::AllOf(testing::Gt(0.05f), testing::Lt(0.7f))) << name;
        // A looping sound may wrap in mid-wave, where neighbouring samples differ anyway, so it is
        // allowed a larger step than one that plays once.
        const float allowedJump = score.Recipe.LoopSteps > 0 ? 0.05f : 0.005f;
        EXPECT_LT(glm::distance(sound.back(), sound.front()), allowedJump) << name;
    }
}

} // namespace
} // namespace QuorvexGames::Testing
