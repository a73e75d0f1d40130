/*
 * Drives tweens on a live object by stepping simulated time, then compares the object's position
 * and a string of letters with what the timeline should have produced. Each test starts with a
 * fresh Target and an empty Trace: slides move the first along x, and callbacks append to the
 * second, so one string shows which callbacks ran, how often and in what order. Slides are linear,
 * so positions can be worked out by hand.
 */
#include "engine/tween/Tween.h"
#include "engine/scene/Component.h"
#include "support/engine/EngineTest.h"

namespace QuorvexGames::Testing {
namespace {

class TweenTest : public EngineTest {
protected:
    Tween Slide(float x, float seconds) { return Tweens::Move(Target, {x, 0, 0}, seconds).SetEase(Ease::Linear); }
    float XAfter(float seconds) {
        StepSeconds(seconds);
        return Target.Position().x;
    }
    Action Note(char letter) {
        return [this, letter] { Trace += letter; };
    }

    Transform& Target = GameObject::Create("Target").GetTransform();
    std::string Trace;
};

TEST(Ease, KnownNumbersHaveKnownValues) {
    const std::tuple<int, float, float> cases[] = {{1, 0.3f, 0.3f},    {4, 0.5f, 0.5f},       {6, 0.5f, 0.75f},
                                                   {7, 0.25f, 0.125f}, {30, 0.5f, 0.765625f}, {27, 0.5f, 1.0877f}};
    for (const auto& [number, t, expected] : cases)
        EXPECT_NEAR(Evaluate(Ease(number), t), expected, 1e-4f) << number;
    EXPECT_FLOAT_EQ(Curve::Linear().Evaluate(0.25f), 0.25f);
    // The smooth curve follows 3t² - 2t³: at 0.25 that is 0.1875 - 0.03125 = 0.15625.
    EXPECT_FLOAT_EQ(Curve::EaseInOut().Evaluate(0.25f), 0.15625f);
}

TEST_F(TweenTest, ASequenceChainsStartValuesAndCallsBackInOrder) {
    const Sequence inner = Sequence(Owner).Append(Slide(4, 1)).AppendCallback(Note('b'));
    Sequence(Owner)
        .AppendCallback(Note('a'))
        .Append(Slide(10, 1))
        .Join(Tweens::Scale(Target, 3, 0.5f))
        .AppendInterval(1)
        .Append(inner)
        .OnComplete(Note('c'));
    EXPECT_NEAR(XAfter(0.5f), 5, 1e-3f);
    EXPECT_EQ(Target.LocalScale().x, 3);
    // Now at 2.5 s: the first slide took 0 to 1 and the interval 1 to 2, so the inner slide is
    // half done. It starts from the 10 left by the first slide, not from 0, and is halfway to 4.
    EXPECT_NEAR(XAfter(2), 7, 1e-3f);
    EXPECT_EQ(Trace, "a");
    EXPECT_EQ(XAfter(0.5f), 4);
    EXPECT_EQ(Trace, "abc");
    EXPECT_FALSE(inner.IsActive());
}

TEST_F(TweenTest, LoopsRestartOrGoBack) {
    const Tween endless = Sequence(Owner).Append(Slide(10, 1)).AppendCallback(Note('x')).SetLoops(Tween::Endless);
    EXPECT_NEAR(XAfter(3.5f), 5, 1e-3f);
    EXPECT_EQ(Trace, "xxx");
    endless.Kill();

    // The endless loop was killed halfway at x = 5, and the next slide starts from wherever the
    // target stands.
    Target.SetPosition({});
    Sequence(Owner).Append(Slide(10, 1)).Append(Slide(30, 1)).SetLoops(2, LoopType::Yoyo);
    // Forward takes 2 s through 10 to 30, so 2.5 s is halfway back from 30 to 10.
    EXPECT_NEAR(XAfter(2.5f), 20, 1e-2f);
    EXPECT_NEAR(XAfter(1), 5, 1e-2f);
    EXPECT_EQ(XAfter(1), 0);
}

TEST_F(TweenTest, GoingBackInASequenceRunsItsCallbacksAgainAndKeepsItPaused) {
    const Tween sequence =
        Sequence(Owner).AppendCallback(Note('a')).Append(Slide(10, 1)).AppendCallback(Note('b')).AppendInterval(1);
    EXPECT_NEAR(XAfter(1.5f), 10, 1e-3f);
    EXPECT_EQ(Trace, "ab");
    sequence.Pause();
    // This lies before the callback at 1 s, which therefore runs again on the way forward.
    sequence.Goto(0.5f);
    EXPECT_NEAR(XAfter(1), 5, 1e-3f) << "paused where it was put";
    sequence.Play();
    EXPECT_NEAR(XAfter(0.25f), 7.5f, 1e-3f);
    EXPECT_NEAR(XAfter(1), 10, 1e-3f);
    EXPECT_EQ(Trace, "abb");
    EXPECT_TRUE(sequence.IsActive());
    StepSeconds(1);
    EXPECT_FALSE(sequence.IsActive());
}

TEST_F(TweenTest, OnlyRealTimeRunsThroughThePauseAndCompleteJumpsToTheEnd) {
    Time::SetScale(0);
    const Tween slide = Slide(10, 1).SetDelay(1).OnComplete(Note('s'));
    Owner.Run(After(Tweens::DelayedCall(Owner, 1, Note('r')).SetRealTime().Ended(), Note('w')));
    EXPECT_EQ(XAfter(3), 0);
    slide.Complete();
    // The second call must not add another 's'.
    slide.Complete();
    EXPECT_EQ(XAfter(0), 10);
    EXPECT_EQ(Trace, "rws");
}

TEST_F(TweenTest, ADeadTargetEndsItsTweensAndIsSkippedInASequence) {
    Slide(10, 1).OnComplete(Note('x'));
    Sequence(Owner).Append(Slide(5, 1)).AppendCallback(Note('k'));
    Step();
    // The lone slide ends without its callback, while the sequence, which belongs to Owner, still
    // reaches its own.
    Target.GetObject().Destroy();
    StepSeconds(2);
    EXPECT_EQ(Trace, "k");
}

} // namespace
} // namespace QuorvexGames::Testing
