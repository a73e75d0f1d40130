/*
 * Tests small interface behaviours on a bare object without the game. A test adds the component,
 * steps the engine by hand and compares the object with values worked out beforehand.
 */
#include "engine/canvas/Label.h"
#include "support/engine/EngineTest.h"
#include "ui/behaviours/Lifetimes.h"
#include "ui/motion/Movers.h"
#include "ui/motion/ViewHelpers.h"
#include "ui/widgets/TextEffects.h"
#include "ui/widgets/VideoPlayerController.h"

namespace QuorvexGames::Testing {

namespace {

using namespace Valdrune;

class BehavioursTest : public EngineTest {
protected:
    GameObject& Thing = GameObject::Create("Thing");
};

TEST_F(BehavioursTest, ASwingLeavesThePropertiesWithoutOneToOthers) {
    // After one second the sine is at its peak, so the y scale is 1 + 0.5. The mover goes along
    // the object's own z axis, which the turn by 90 degrees points at world x, and the swing must
    // not reset either of them.
    Thing.AddComponent<SinAnimation>().ScaleY = {.Amplitude = 0.5f, .Frequency = glm::half_pi<float>()};
    Thing.AddComponent<Mover>().speed = {0, 0, 3};
    Thing.GetTransform().SetEuler({0, 90, 0});
    StepSeconds(1);
    EXPECT_LT(SqrDistance(Thing.GetTransform().LocalScale(), {1, 1.5f, 1}), 1e-6f);
    EXPECT_LT(SqrDistance(Thing.GetTransform().Position(), {3, 0, 0}), 1e-6f);
}

TEST_F(BehavioursTest, APathWrapsRoundButMeasuresOneWay) {
    // The points come before the path, which has gathered them as soon as it is added. The length
    // is 3 + 7, without the way back from the last point to the first.
    for (const float x : {0.0f, 3.0f, 10.0f})
        Thing.CreateChild("Point").GetTransform().SetPosition({x, 0, 0});
    const auto& path = Thing.AddComponent<TransformPath>();
    EXPECT_EQ(path.pathLength, 10);
    EXPECT_EQ(&path.GetNextPoint(*path.points[2], false), path.points[0].Get());
    EXPECT_EQ(&path.GetNextPoint(*path.points[0], true), path.points[2].Get());
}

TEST_F(BehavioursTest, EachActivationStartsAFullDelay) {
    Thing.AddComponent<SelfDisableDelay>(1.0f);
    StepSeconds(0.8f);
    Thing.SetActive(false);
    Thing.SetActive(true);
    // That makes 1.6 seconds in all but 0.8 since the activation, so the object is still on. The
    // next step reaches 1.1 and turns it off.
    StepSeconds(0.8f);
    EXPECT_TRUE(Thing.IsActiveSelf());
    StepSeconds(0.3f);
    EXPECT_FALSE(Thing.IsActiveSelf());
}

TEST_F(BehavioursTest, ASuffixIsAddedOnceToEachText) {
    auto& label = Thing.AddComponent<Label>();
    Thing.AddComponent<DynamicTextModifier>().modificationText = "%";
    Step();
    EXPECT_EQ(label.Text(), "%");
    label.SetText("40");
    Step();
    EXPECT_EQ(label.Text(), "40%");
}

TEST_F(BehavioursTest, APlaylistMovesOnByRowsAndLoopsTheLast) {
    auto& screen = Thing.AddComponent<Image>();
    auto& video = Thing.AddComponent<VideoPlayerController>();
    video._videoLength = 1;
    video._videoPlayers = {screen};
    video._clips = {{{{"cash", "gems"}, 2}}, {{{"cup", "star"}, 1}}};
    std::string shown;
    StepSeconds(0.1f);
    // Samples fall at 0.1, 0.6, 1.1 seconds and so on, away from the changes. The first row shows
    // each clip for half a second and the second for a whole one, then starts over with cup.
    for (int sample = 0; sample < 7; ++sample, StepSeconds(0.5f))
        shown += screen.Sprite.Name + ' ';
    EXPECT_EQ(shown, "cash gems cup cup star star cup ");
}

} // namespace

} // namespace QuorvexGames::Testing
