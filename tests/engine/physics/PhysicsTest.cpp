/*
 * Sets up colliders at positions chosen so that the expected hits, contacts and resting places can
 * be worked out by hand. Queries and character moves answer at once from the current transforms,
 * while triggers and rigid bodies need frames to pass, so those tests step after each change.
 * Recorder turns trigger callbacks into an ordered list of names, which makes a missing, repeated
 * or misplaced contact visible.
 */
#include "engine/physics/Physics.h"

#include "engine/physics/CharacterController.h"
#include "engine/physics/RigidBody.h"
#include "support/engine/EngineTest.h"

namespace QuorvexGames::Testing {
namespace {

using testing::ElementsAre;

/// Notes each change of a trigger's contacts, and counts the stays.
struct Recorder final : Component {
    std::vector<std::string> Notes;
    int Stays = 0;
    // Runs after the note is made, so a test can switch the trigger off from inside the callback
    // and still find the entry. Empty by default, so it can be called without a check.
    Action OnEnter = [] {};

    void OnTriggerEnter(Collider& other) override {
        Notes.push_back("+" + other.GetObject().Name);
        OnEnter();
    }
    void OnTriggerStay(Collider&) override { ++Stays; }
    void OnTriggerExit(Collider& other) override { Notes.push_back("-" + other.GetObject().Name); }
};

class PhysicsTest : public EngineTest {
protected:
    // The collider is added at the origin and moved afterwards, so each test also relies on a new
    // position being noticed.
    template <class T, class... Args>
    T& Make(const char* name, Vec3 position, Args... args) {
        GameObject& object = GameObject::Create(name);
        T& collider = object.AddComponent<T>(args...);
        object.GetTransform().SetPosition(position);
        return collider;
    }

    BoxCollider& MakeFloor() { return Make<BoxCollider>("floor", {0, -2, 0}, Vec3(400, 4, 400)); }

    const Ray Ahead{{0, 0, 0}, Axis::Forward};
};

TEST_F(PhysicsTest, CastsFindTheNearestColliderThatPassesTheFilter) {
    auto& wall = Make<BoxCollider>("wall", {0, 0, 30}, Vec3(10, 10, 2));
    auto& ball = Make<SphereCollider>("ball", {0, 0, 20}, 2.0f);
    auto& mist = Make<SphereCollider>("mist", {0, 0, 10}, 2.0f).SetTrigger();
    ball.GetObject().SetLayer(3);

    const auto hit = Physics::Raycast(Ahead);
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit->Target, &ball);
    // The ball's near side is at 20 - 2 = 18. The mist in front of it is a trigger, which a cast
    // passes through unless asked not to, and a cast of 17.9 falls just short.
    EXPECT_NEAR(hit->Distance, 18, 0.01f);
    EXPECT_NEAR(hit->Normal.z, -1, 0.01f);
    EXPECT_EQ(Physics::Raycast(Ahead, 100, {.Triggers = true})->Target, &mist);
    EXPECT_EQ(Physics::Raycast(Ahead, 100, {Layers::Bit(0)})->Target, &wall);
    EXPECT_EQ(Physics::Raycast(Ahead, 100, {.Ignored = &ball.GetObject()})->Target, &wall);
    EXPECT_FALSE(Physics::Raycast(Ahead, 17.9f));

    // No step passes: queries see the transforms as they are.
    ball.GetTransform().SetPosition({3, 0, 20});
    // Scaling makes the wall 2 * 5 = 10 deep, so its front comes forward from 29 to 25.
    wall.GetTransform().SetLocalScale({1, 1, 5});
    EXPECT_NEAR(Physics::Raycast(Ahead)->Point.z, 25, 0.01f);
    // The ball is now 3 to the side with a radius of 2. A sphere of 0.9 reaches only 2.9 and
    // passes it. One of radius 3 touches when the centres are 5 apart, which is sqrt(25 - 9) = 4
    // before the ball: 20 - 4 = 16.
    EXPECT_EQ(Physics::SphereCast(Ahead, 0.9f)->Target, &wall);
    EXPECT_NEAR(Physics::SphereCast(Ahead, 3)->Distance, 16, 0.01f);
}

TEST_F(PhysicsTest, CastsThatStartInsideSomething) {
    auto& around = Make<SphereCollider>("around", {0, 0, -1}, 2.0f);
    auto& far = Make<SphereCollider>("far", {0, 0, 20}, 2.0f);
    const Ray back{{0, 0, 0}, -Axis::Forward};

    // The origin lies inside this sphere, which spans z = -3 to 1, and a ray does not hit what it
    // starts in.
    EXPECT_FALSE(Physics::Raycast(back));
    // A sphere cast that starts in contact ignores the collider when it heads out of it, and hits
    // it when it heads further in.
    EXPECT_EQ(Physics::SphereCast(Ahead, 1)->Target, &far);
    EXPECT_EQ(Physics::SphereCast(back, 1)->Target, &around);
    RayHit buffer[8];
    const auto hits = Physics::SphereCastAll(Ahead, 1, 50, buffer);
    ASSERT_EQ(hits.size(), 2u);
    // The collecting cast does include what it starts in, and puts it first.
    EXPECT_EQ(hits[0].Target, &around);
}

TEST_F(PhysicsTest, AFullOverlapBufferKeepsTheNearest) {
    Make<SphereCollider>("far", {9, 0, 0}, 1.0f);
    auto& near = Make<SphereCollider>("near", {3, 0, 0}, 1.0f);
    auto& around = Make<BoxCollider>("around", {1, 0, 0}, Vec3(50));
    // Its centre is sqrt(81 + 81), about 12.7, from (100, 0, 0), more than the 10 + 1 at which the
    // spheres would touch. The boxes around them do overlap, so testing the bounds alone would
    // find it.
    Make<SphereCollider>("in the corner of the bounds", {109, 0, 9}, 1.0f);

    Collider* buffer[2];
    // All three are in reach but only two fit. The box contains the centre and so comes first,
    // near is 2 away, and far, at 8, is left out whatever order they were found in.
    EXPECT_THAT(Physics::OverlapSphere({}, 10, buffer), ElementsAre(&around, &near));
    EXPECT_FALSE(Physics::CheckSphere({100, 0, 0}, 10));
}

TEST_F(PhysicsTest, TriggersReportToBothSidesWhatTheMatrixAllows) {
    auto& zone = Make<BoxCollider>("zone", {}, Vec3(10)).SetTrigger();
    auto& visitor = Make<CapsuleCollider>("visitor", {20, 0, 0}, 1.0f, 4.0f);
    // This one and the next sit inside the zone throughout and must not be noted: triggers do not
    // report each other, and layer 3 collides with nothing.
    Make<SphereCollider>("another trigger", {}, 1.0f).SetTrigger();
    Make<SphereCollider>("stranger", {0, 4, 0}, 0.5f).GetObject().SetLayer(3);
    Physics::SetCollisionMask(3, 0);
    auto& inZone = zone.GetObject().AddComponent<Recorder>();
    auto& onVisitor = visitor.GetObject().AddComponent<Recorder>();

    // The changes alternately begin and end the contact. The zone reaches 5 to each side, so the
    // visitor at x = 4 is in; with the zone at -2.5 it ends at 2.5, and the visitor, which starts
    // at 3, is out. Then the layer and the enabled state do the same without any movement.
    const Action changes[] = {[&] { visitor.GetTransform().SetPosition({4, 0, 0}); },
                              [&] { zone.GetTransform().SetPosition({-2.5f, 0, 0}); },
                              [&] { zone.GetTransform().SetPosition({}); },
                              [&] { visitor.GetObject().SetLayer(3); },
                              [&] { visitor.GetObject().SetLayer(0); },
                              [&] { visitor.SetEnabled(false); }};
    for (const Action& change : changes) {
        change();
        Step(4);
    }
    EXPECT_THAT(inZone.Notes, ElementsAre("+visitor", "-visitor", "+visitor", "-visitor", "+visitor", "-visitor"));
    EXPECT_THAT(onVisitor.Notes, ElementsAre("+zone", "-zone", "+zone", "-zone", "+zone", "-zone"));
    EXPECT_GT(inZone.Stays, 3);
}

// A trigger that stays where it is keeps what it found, and looks again only at what changed.
TEST_F(PhysicsTest, AStillTriggerNoticesEveryChangeOfWhatIsInside) {
    auto& zone = Make<BoxCollider>("zone", {}, Vec3(10)).SetTrigger();
    auto& inZone = zone.GetObject().AddComponent<Recorder>();
    // The visitor is moved through its parent, so its own local position does not change and the
    // trigger has to notice the move all the same.
    Transform& holder = GameObject::Create("holder").GetTransform();
    holder.SetPosition({8, 0, 0});
    auto& visitor = Make<SphereCollider>("visitor", {8, 0, 0}, 1.0f);
    visitor.GetTransform().SetParent(&holder);
    auto& ball = Make<SphereCollider>("ball", {-2, 7, 0}, 1.0f);
    auto& body = ball.GetObject().AddComponent<RigidBody>();
    body.SetUseGravity(false);
    Step(4);

    // At x = 8 the visitor is outside the zone, which ends at 5, until its radius of 4 reaches in.
    // While it is a child of the zone it does not count as a visitor, hence an exit and a new
    // entry around that pair of changes.
    const Action changes[] = {[&] { visitor.SetRadius(4); },
                              [&] { visitor.SetRadius(1); },
                              [&] { holder.SetPosition({3, 0, 0}); },
                              [&] { Physics::SetCollisionMask(0, Layers::All & ~Layers::Bit(0)); },
                              [&] { Physics::SetCollisionMask(0, Layers::All); },
                              [&] { visitor.GetTransform().SetParent(&zone.GetTransform()); },
                              [&] { visitor.GetTransform().SetParent(&holder); },
                              [&] { visitor.SetEnabled(false); },
                              [&] { visitor.SetEnabled(true); },
                              [&] { body.SetVelocity({0, -10, 0}); },
                              [&] { ball.GetObject().Destroy(); },
                              [&] { holder.SetPosition({8, 0, 0}); }};
    for (const Action& change : changes) {
        change();
        StepSeconds(0.2f);
    }
    // Twelve changes give eleven notes, because a destroyed collider is not reported as leaving.
    EXPECT_THAT(inZone.Notes, ElementsAre("+visitor", "-visitor", "+visitor", "-visitor", "+visitor", "-visitor",
                                          "+visitor", "-visitor", "+visitor", "+ball", "-visitor"));
}

TEST_F(PhysicsTest, ATriggerThatSwitchesItselfOffIsTakenOnce) {
    auto& pickup = Make<SphereCollider>("pickup", {}, 2.0f).SetTrigger();
    Make<SphereCollider>("first", {1, 0, 0}, 1.0f);
    Make<SphereCollider>("second", {-1, 0, 0}, 1.0f);
    auto& recorder = pickup.GetObject().AddComponent<Recorder>();
    // Both spheres are inside from the start. Switching off during the first callback must keep
    // the second from being reported in the same pass, or two visitors would take one pickup.
    recorder.OnEnter = [&] { pickup.GetObject().SetActive(false); };

    Step(4);
    EXPECT_THAT(recorder.Notes, ElementsAre("+first"));
    pickup.GetObject().SetActive(true);
    Step(4);
    // Switching off leaves no exit note, and switching on again starts afresh, so the same visitor
    // enters a second time.
    EXPECT_THAT(recorder.Notes, ElementsAre("+first", "+first"));
}

TEST_F(PhysicsTest, ACharacterLandsSlidesAlongALowWallAndNeverTunnels) {
    MakeFloor();
    Make<BoxCollider>("wall", {0, 1, 20}, Vec3(300, 2, 1));
    auto& walker = Make<CharacterController>("walker", {0, 2, 0}, 3.0f, 8.0f);
    for (int frame = 0; frame < 120; ++frame) {
        Step();
        // The push is diagonal. The wall stops the part along z, and the part along x carries on
        // in full: 20 a second for 120 frames is 40.
        walker.SimpleMove({20, 0, 20});
    }
    EXPECT_TRUE(walker.IsGrounded());
    EXPECT_NEAR(walker.GetTransform().Position().x, 40, 0.1f);
    EXPECT_NEAR(walker.GetTransform().Position().y, 0, 0.02f);

    // One move far longer than the wall is thick must still stop at it. The wall is only 2 high,
    // below the centre of the rounded foot at 3, so the foot reaches in slightly: 19.5 - sqrt(9 -
    // 1) is about 16.67 rather than 16.5.
    walker.Move({0, 0, 100});
    EXPECT_NEAR(walker.GetTransform().Position().z, 16.6f, 0.2f);
}

TEST_F(PhysicsTest, CharactersBlockButDoNotPushEachOther) {
    auto& walker = Make<CharacterController>("walker", {}, 3.0f, 8.0f);
    auto& other = Make<CharacterController>("other", {0, 0, 10}, 3.0f, 8.0f);
    walker.Move({0, 0, 8});
    // Two radii of 3 keep the centres 6 apart: 10 - 6 = 4.
    EXPECT_NEAR(walker.GetTransform().Position().z, 4, 0.05f);

    // Now they overlap by 2. An empty move must not shove the walker out.
    other.GetTransform().SetPosition({0, 0, 8});
    walker.Move({});
    EXPECT_NEAR(walker.GetTransform().Position().z, 4, 0.05f);
}

TEST_F(PhysicsTest, ABlownBodyFliesLandsAndSinksWithoutItsCollider) {
    auto& floor = MakeFloor();
    auto& box = Make<BoxCollider>("piece", {1, 1, 0}, Vec3(1), Vec3(0, 0.5f, 0));
    auto& body = box.GetObject().AddComponent<RigidBody>();
    Collider* touched = nullptr;
    body.Touched.Subscribe(&Owner, [&](Collider& other) { touched = &other; });

    // The body's centre is at (1, 1.5, 0), 1 from the blast with a radius of 2, so half of the 10
    // is left. The lift of 1 lowers the point it is pushed from to (0, 0.5, 0), which turns the
    // push to 45 degrees, and each part is 5 / sqrt(2).
    body.AddExplosionForce(10, {0, 1.5f, 0}, 2, 1, ForceMode::VelocityChange);
    EXPECT_NEAR(body.Velocity().x, 5 / std::sqrt(2.0f), 0.01f);
    EXPECT_NEAR(body.Velocity().y, body.Velocity().x, 0.01f);
    StepSeconds(5);
    EXPECT_EQ(touched, &floor);
    EXPECT_GT(box.WorldCenter().x, 3);
    EXPECT_NEAR(box.WorldCenter().y, 0.5f, 0.1f);

    // With the collider off, the body goes on falling and nothing holds it, so it sinks through
    // the floor.
    box.SetEnabled(false);
    StepSeconds(1);
    EXPECT_LT(box.WorldCenter().y, -4);

    // A kinematic body stays where it is put: neither gravity nor its earlier speed may move it.
    body.SetKinematic(true);
    box.GetTransform().SetPosition({0, 9, 0});
    StepSeconds(1);
    EXPECT_EQ(box.GetTransform().Position(), Vec3(0, 9, 0));
}

TEST_F(PhysicsTest, ABodyMovesEvenlyBetweenStepsEvenWhileItIsScaled) {
    auto& ball = Make<SphereCollider>("ball", {}, 1.0f);
    auto& body = ball.GetObject().AddComponent<RigidBody>();
    body.SetUseGravity(false);
    body.SetVelocity({60, 0, 0});
    Step(3);
    for (int frame = 0; frame < 20; ++frame) {
        const float before = ball.GetTransform().Position().x;
        // Shrinks to exactly 0 on the last frame. Writing the scale must not be taken for moving
        // the body, which would break its even progress of 60 / 60 = 1 unit a frame.
        ball.GetTransform().SetLocalScale(1 - float(frame) / 19);
        Step();
        EXPECT_NEAR(ball.GetTransform().Position().x - before, 1, 0.01f);
    }
}

} // namespace
} // namespace QuorvexGames::Testing
