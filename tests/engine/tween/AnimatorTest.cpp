/*
 * Checks an Animator's states, transitions, timed events and poses on a single object. The fixture
 * builds a small machine of Idle, Walk and Jump; the tests set its parameters, step the engine,
 * then look at the state, the node's height and the letters that events append to a shared string.
 * Parameters take effect in the steps that follow, so each check comes after stepping.
 */
#include "engine/tween/Animator.h"

#include "support/engine/EngineTest.h"

namespace QuorvexGames::Testing {
namespace {

class AnimatorTest : public EngineTest {
protected:
    AnimatorTest() {
        Node.SetLocalPosition({0, 5, 0});
        // Adds to the present position, so it is right only if the node is put back to its rest
        // pose before each call; otherwise the height would pile up step by step.
        const auto rise = [this](float t) { Node.SetLocalPosition(Node.LocalPosition() + Axis::Up * (10 * t)); };
        // Mind the order of names: OnEnd takes the state left and then the one entered, OnBool the
        // one entered first.
        Subject.Drive(Node)
            .AddState("Idle")
            .AddState("Walk", {.Length = 1,
                               .Loops = true,
                               .Events = {{0, [this] { Steps += 'L'; }}, {0.5f, [this] { Steps += 'R'; }}},
                               .SpeedParameter = "pace"})
            .AddState("Jump", {.Length = 1, .Pose = rise, .Events = {{1, [this] { Steps += '!'; }}}})
            .OnTrigger("jump", "Jump")
            .OnEnd("Jump", "Idle")
            .OnBool("walk", true, "Walk", "Idle")
            .OnBool("walk", false, "Idle", "Walk");
    }

    // The order matters: Node and Subject are initialised from Host.
    GameObject& Host = GameObject::Create("host");
    Transform& Node = Host.GetTransform();
    Animator& Subject = Host.AddComponent<Animator>();
    std::string Steps;
};

TEST_F(AnimatorTest, ALoopRaisesEachEventOnceACycleAtTheRateOfItsParameter) {
    Subject.SetBool("walk", true);
    Subject.SetFloat("pace", 2);
    // At pace 2 a cycle lasts half a second, so 1.1 seconds are 2.2 cycles: L at 0, 1 and 2, R at
    // 0.5 and 1.5.
    StepSeconds(1.1f);
    EXPECT_EQ(Steps, "LRLRL");

    Subject.SetBool("walk", false);
    StepSeconds(1);
    EXPECT_EQ(Steps, "LRLRL");
    EXPECT_TRUE(Subject.IsInState("Idle"));
}

TEST_F(AnimatorTest, ATriggerPlaysOnceFromTheRestPoseAndBlendsBack) {
    Subject.SetTrigger("jump");
    // Thirty steps are half a second: 5 at rest plus 10 * 0.5 gives 10.
    Step(30);
    EXPECT_NEAR(Node.LocalPosition().y, 10, 0.01f);
    // Now 63 steps in, just past the end of the jump, the node is still blending from 15 down to
    // 5.
    Step(33);
    EXPECT_THAT(Node.LocalPosition().y, testing::AllOf(testing::Gt(6), testing::Lt(14)));
    StepSeconds(2);
    EXPECT_EQ(Node.LocalPosition().y, 5);
    EXPECT_EQ(Steps, "!");
}

TEST_F(AnimatorTest, DeactivationStartsItAfreshUnlessItKeepsItsState) {
    for (const bool keeps : {false, true}) {
        Subject.KeepsState = keeps;
        Subject.SetTrigger("jump");
        Step(30);
        Host.SetActive(false);
        Host.SetActive(true);
        // State and pose are compared after one step, so a kept jump goes on from its middle while
        // a fresh start stands at rest.
        Step();
        EXPECT_EQ(Subject.IsInState("Jump"), keeps);
        EXPECT_EQ(Node.LocalPosition().y > 5, keeps);
    }
}

// Transitions are not tried again while nothing they depend on changes; each change here must still be answered
// after the animator has sat still for a while.
TEST_F(AnimatorTest, ASettledAnimatorStillAnswersEachChange) {
    Step(5);
    Subject.SetBool("walk", true);
    Step(5);
    EXPECT_TRUE(Subject.IsInState("Walk"));
    // Repeating the old value must not hide the real change that follows before the next step.
    Subject.SetBool("walk", true);
    Subject.SetBool("walk", false);
    Step(5);
    EXPECT_TRUE(Subject.IsInState("Idle"));

    Subject.SetTrigger("jump");
    Step();
    EXPECT_TRUE(Subject.IsInState("Jump"));
    StepSeconds(1.2f); // Its end is a change too.
    EXPECT_TRUE(Subject.IsInState("Idle"));
    EXPECT_EQ(Steps, "L!");

    // "crouch" was never set and counts as false.
    Subject.OnBool("crouch", false, "Jump", "Idle"); // A transition added later, due at once.
    Step();
    EXPECT_TRUE(Subject.IsInState("Jump"));
}

} // namespace
} // namespace QuorvexGames::Testing
