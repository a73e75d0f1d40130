/*
 * Runs coroutines on the fixture's Owner, steps the engine frame by frame and reads what happened
 * from the Trace string they append to. Steps writes "begun ", then "ended " only if its wait
 * completes, and "unwound " whenever its coroutine is torn down. A trace of "begun unwound "
 * therefore means the wait was cancelled or failed. Failures inside tasks are looked for in
 * Logged, since they do not reach the test as exceptions.
 */
#include "support/engine/EngineTest.h"

namespace QuorvexGames::Testing {
namespace {

class TaskTest : public EngineTest {
protected:
    struct Unwinding {
        std::string& Trace;
        ~Unwinding() { Trace += "unwound "; }
    };

    Task<int> Answer(int value, int frames) {
        // Waits before it can fail, so the error comes from a resumed coroutine and not from the
        // call itself.
        co_await Frames(frames);
        if (value < 0)
            Fail("negative");
        co_return value;
    }

    Task<> Steps(Wait wait, Action between = [] {}) {
        const Unwinding guard{Trace};
        Trace += "begun ";
        between();
        co_await wait;
        Trace += "ended ";
    }

    Task<> Gather(int first, int second) {
        std::vector<Task<int>> tasks;
        // The first answer takes 3 frames and the second 1, so they finish in reverse; "12" from
        // Gather(1, 2) proves results follow position, not completion.
        tasks.push_back(Answer(first, 3));
        tasks.push_back(Answer(second, 1));
        for (const int result : co_await WhenAll(std::move(tasks)))
            Trace += std::to_string(result);
    }

    std::string Trace;
};

TEST_F(TaskTest, GameDelaysStopWithThePauseAndRealOnesDoNot) {
    const TaskHandle game = Owner.Run(Steps(Delay(1))), real = Owner.Run(Steps(DelayRealTime(1)));
    EXPECT_EQ(Trace, "begun begun ");
    Time::SetScale(0);
    Step(59);
    EXPECT_TRUE(real.IsRunning());
    Step();
    EXPECT_FALSE(real.IsRunning());
    // The 60 steps so far were one real second but no game time. At double scale the game delay of
    // 1 second then needs 30 steps.
    Time::SetScale(2);
    Step(29);
    EXPECT_TRUE(game.IsRunning());
    Step();
    EXPECT_FALSE(game.IsRunning());
}

TEST_F(TaskTest, CancellationUnwindsSilently) {
    CancellationSource source;
    Owner.Run(Steps(Delay(5, source.Token())));
    const CancellationToken fresh = source.Renew();
    Step();
    EXPECT_EQ(Trace, "begun unwound ");
    EXPECT_FALSE(fresh.IsCancelled());
    EXPECT_TRUE(Logged.Lines.empty());
}

TEST_F(TaskTest, ATaskEndsWithItsOwnerEvenWhenItDestroysItItself) {
    auto owner = std::make_unique<Object>();
    owner->Run(Steps(NextFrame()));
    // The callback runs between "begun" and the wait, so the owner dies while this very task is
    // executing.
    owner->Run(Steps(NextFrame(), [&] { owner.reset(); }));
    Step();
    EXPECT_EQ(Trace, "begun begun unwound unwound ");
}

TEST_F(TaskTest, WhenAllKeepsTheOrderAndPassesOnAFailure) {
    Owner.Run(Gather(1, 2));
    Owner.Run(Gather(3, -1));
    Step(5);
    EXPECT_EQ(Trace, "12");
    EXPECT_THAT(Logged.Take(LogLevel::Exception), testing::ElementsAre("negative"));
}

TEST_F(TaskTest, AConditionIsAskedAtOnceAndItsErrorReachesTheWaiter) {
    Owner.Run(Steps(WaitUntil([] { return true; })));
    EXPECT_EQ(std::exchange(Trace, {}), "begun ended unwound ");

    // The || keeps Fail from being called before frame 2; the comma only supplies a bool for the
    // expression.
    Owner.Run(Steps(WaitWhile([] { return Time::Frame() < 2 || (Fail("lost"), true); })));
    Step(3);
    EXPECT_EQ(Trace, "begun unwound ");
    EXPECT_THAT(Logged.Take(LogLevel::Exception), testing::ElementsAre("lost"));
}

TEST_F(TaskTest, AConditionWithWakersIsAskedOnlyOnceOneWasRaisedAndInItsTurn) {
    Signal signal;
    bool holds = true;
    int asked = 0;
    Owner.Run(Steps(WaitWhile([&] { return ++asked, holds; }, {&signal})));
    Owner.Run(Steps(WaitWhile([&] { return holds; })));
    Step(3);
    EXPECT_EQ(asked, 1);

    signal.Raise();
    // Two steps but one more question: a raise buys a single check, not a return to asking every
    // frame.
    Step(2);
    EXPECT_EQ(asked, 2); // Still holding, so it sleeps again.

    holds = false;
    signal.Raise();
    Step();
    EXPECT_EQ(asked, 3);
    EXPECT_EQ(Trace, "begun begun ended unwound ended unwound ");
}

TEST_F(TaskTest, AWaiterIsWokenByAWakerThatGoesAwayAndByItsToken) {
    auto signal = std::make_unique<Signal>();
    int asked = 0;
    Owner.Run(Steps(WaitWhile([&] { return ++asked < 2; }, {signal.get()})));
    Step(2);
    EXPECT_EQ(asked, 1);
    // Destroying the signal wakes the waiter too. The condition is asked a second time, 2 < 2 is
    // false, and the wait ends.
    signal.reset();
    Step();
    EXPECT_EQ(std::exchange(Trace, {}), "begun ended unwound ");

    Signal quiet;
    CancellationSource source;
    Owner.Run(Steps(WaitWhile([] { return true; }, {&quiet}, source.Token())));
    Step();
    source.Cancel();
    Step();
    EXPECT_EQ(Trace, "begun unwound ");
}

} // namespace
} // namespace QuorvexGames::Testing
