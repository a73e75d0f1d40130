/*
 * Pins down the order in which the engine calls component hooks, and what becomes of objects,
 * tasks, transforms and marks when a scene changes. A probe component appends the name of each
 * hook to a string owned by the fixture, so one comparison covers both which hooks ran and in
 * which order. A test can also hang an action on a hook, to destroy, throw or load in the middle
 * of a frame. Destruction takes effect at the end of a frame, which is why many checks come after
 * a step.
 */
#include "engine/scene/Scene.h"
#include "engine/scene/Template.h"
#include "support/engine/EngineTest.h"

namespace QuorvexGames::Testing {
namespace {

/// Writes each hook into a shared trace, and runs what the test gave it for that hook.
class Probe final : public Component {
public:
    // The string is borrowed and must outlive the probe, as the hooks for disabling and destroying
    // still write to it.
    explicit Probe(std::string* trace) : _trace(trace) {}

    std::map<std::string, Action> On;

private:
    // Writes first and then runs the action, so what the action causes appears after the hook that
    // caused it.
    void Note(const std::string& hook) {
        *_trace += GetObject().Name + hook + ' ';
        if (On.contains(hook))
            On[hook]();
    }
    void OnCreate() override { Note("create"); }
    void OnEnable() override { Note("enable"); }
    void OnFirstFrame() override { Note("first"); }
    void OnPhysicsStep() override { Note("step"); }
    void OnUpdate() override { Note("update"); }
    void OnLateUpdate() override { Note("late"); }
    void OnDisable() override { Note("disable"); }
    void OnDestroy() override { Note("destroy"); }
    void OnApplicationFocus(bool hasFocus) override { Note(hasFocus ? "focus" : "blur"); }
    void OnApplicationPause(bool isPaused) override { Note(isPaused ? "pause" : "resume"); }
    void OnApplicationQuit() override { Note("quit"); }

    std::string* _trace;
};

/// Counted in the marks of its object and of their ancestors.
class Marked final : public Component {
    void OnAttach() override { MarkForWalks(); }
};

class SceneTest : public EngineTest {
protected:
    // Ends the runtime while `Trace` still exists. Members of this class go before those of the
    // base, so a later teardown would have the probes write into a dead string.
    ~SceneTest() override { TheRuntime.reset(); }

    Probe& Add(const std::string& name = "", Transform* parent = nullptr) {
        return GameObject::Create(name, parent).AddComponent<Probe>(&Trace);
    }
    // Hands over the trace and leaves it empty, so each check sees what has happened since the
    // last one.
    std::string Take() { return std::exchange(Trace, {}); }
    // Keeps the bare pointer until the wait is over, so the word has to live that long, as a
    // literal does.
    Task<> Mark(Wait wait, const char* word) {
        return After(std::move(wait), [this, word] { Trace += word; });
    }

    std::string Trace;
};

TEST_F(SceneTest, AFrameRunsItsPhasesInOrder) {
    Probe& veteran = Add();
    // Gets the veteran's own first frame out of the way, so that `first` below belongs to the new
    // object alone.
    Step();
    // Destroys the veteran early in the frame. It still gets its update and late update, and its
    // disable and destroy come after the end-of-frame task.
    Add("new.").On["first"] = [&] { veteran.GetObject().Destroy(); };
    Take();
    // Queued in another order than they run, so the trace shows the phases and not the order of
    // the calls. A task waiting for the next frame resumes before the updates, a routine after
    // them.
    veteran.Run(Mark(EndOfFrame(), "END "));
    veteran.Run(Mark(LatePhase(), "LATE "));
    veteran.StartRoutine(Mark(NextFrame(), "ROUTINE "));
    veteran.Run(Mark(NextFrame(), "TASK "));
    veteran.StartRoutine(Mark(NextPhysicsStep(), "STEP "));
    Step();
    EXPECT_EQ(Take(), "step STEP new.first TASK update new.update ROUTINE late new.late LATE END disable destroy ");
}

TEST_F(SceneTest, ATemplateIsWiredBeforeItsHooksRunAndInactivePartsWait) {
    GameObject* sleeper = nullptr;
    // The nested template waits for the outer one: no hook runs until the whole tree is wired,
    // then each create comes before the first enable.
    Instantiate("a.", [&](GameObject& root) {
        root.AddComponent<Probe>(&Trace);
        Instantiate("b.", [&](GameObject& child) { child.AddComponent<Probe>(&Trace); }, &root.GetTransform());
        sleeper = &Add("c.", &root.GetTransform()).GetObject();
        sleeper->SetActive(false);
        Trace += "wired ";
    });
    EXPECT_EQ(Take(), "wired a.create b.create a.enable b.enable ");

    // Disables `a.` and the probe under it. Switching the sleeper on beneath an inactive parent
    // changes nothing yet.
    sleeper->Parent()->SetActive(false);
    sleeper->SetActive(true);
    EXPECT_EQ(Take(), "a.disable b.disable ");
    // Free of the inactive parent it is active for the first time, so its create hook runs only
    // now.
    sleeper->GetTransform().SetParent(nullptr);
    EXPECT_EQ(Take(), "c.create c.enable ");
}

TEST_F(SceneTest, ATemplateThatThrowsLeavesNothing) {
    const auto broken = [&](GameObject& root) {
        root.AddComponent<Probe>(&Trace);
        Fail("broken");
    };
    EXPECT_THROW(Instantiate("x", broken), std::runtime_error);
    Step();
    // The probe was added before the throw, but it has had no create hook, so no destroy hook may
    // follow either.
    EXPECT_EQ(Take(), "");
    EXPECT_EQ(Scene::Instance().FindFirst<Probe>(Inactive::Include), nullptr);
}

TEST_F(SceneTest, DestructionWaitsForTheFrameEndAndFollowsWhatHooksDo) {
    Probe& parent = Add();
    const Ref<Probe> child = Add("", &parent.GetTransform()), other = Add(), rescued = Add();
    // Asks for more destruction while the frame's end is already destroying. Both must go in the
    // same step, including the child, which is doomed already through its parent.
    parent.On["destroy"] = [&] {
        other->GetObject().Destroy();
        child->DestroyComponent();
    };
    rescued->GetTransform().SetParent(&parent.GetTransform());
    parent.GetObject().Destroy();
    // Leaves the parent after `Destroy` was called but before it takes effect, and so survives.
    rescued->GetTransform().SetParent(nullptr);
    EXPECT_TRUE(child);

    Step();
    EXPECT_FALSE(child);
    EXPECT_FALSE(other);
    EXPECT_TRUE(rescued->IsActiveAndEnabled());
}

TEST_F(SceneTest, AnExceptionEndsOneCallbackAndSwitchingNeverDoublesAnUpdate) {
    Probe& thrower = Add("a.");
    Probe& flicker = Add("b.");
    Step();
    thrower.On["update"] = [] { Fail("oops"); };
    flicker.SetEnabled(false);
    flicker.SetEnabled(true);
    // With time standing still there is no physics step, which keeps `step` out of the trace.
    Time::SetScale(0);
    Take();
    Step();
    // The failed update costs its own callback alone: `b.` still updates, and `a.` still gets its
    // late update. Off and on again between frames must leave `b.` with one update, not two.
    EXPECT_EQ(Take(), "a.update b.update a.late b.late ");
    EXPECT_THAT(Logged.Take(LogLevel::Exception), testing::ElementsAre("oops"));
}

TEST_F(SceneTest, RoutinesEndWithDeactivationAndTasksWithDestruction) {
    Probe& host = Add();
    const TaskHandle routine = host.StartRoutine(Mark(Delay(9), "")), task = host.Run(Mark(Delay(9), ""));
    // Disabling the component is not enough to end a routine; the object has to become inactive.
    // The task outlasts that too and ends with destruction.
    host.SetEnabled(false);
    EXPECT_TRUE(routine.IsRunning());
    host.GetObject().SetActive(false);
    EXPECT_FALSE(routine.IsRunning());
    EXPECT_TRUE(task.IsRunning());
    host.GetObject().Destroy();
    Step();
    EXPECT_FALSE(task.IsRunning());
}

TEST_F(SceneTest, AHeldSceneWaitsAndSparesTheSurvivors) {
    const Ref<Probe> passing = Add(), survivor = Add();
    survivor->GetObject().KeepAcrossScenes();
    const auto load = Scene::Instance().LoadAsync(Scene::Instance().AddScene([&] { Add("next"); }));
    // The load may get ready but not switch scenes, so progress stops at 0.9 and the old objects
    // live on.
    load->AllowActivation = false;
    Step(5);
    EXPECT_FLOAT_EQ(load->Progress, 0.9f);
    EXPECT_TRUE(passing);

    load->AllowActivation = true;
    Step();
    // One step after the release the switch is complete: the survivor is kept, the passing object
    // has gone and the new scene's object can be found.
    EXPECT_TRUE(load->IsDone && survivor && !passing && Scene::Instance().Find("next"));
}

TEST_F(SceneTest, ASceneLoadedInAnUpdateFreesTheRestOfThePassUntouched) {
    Probe& loader = Add("a.");
    // Carries the loader over the load that it starts from its own update.
    loader.GetObject().KeepAcrossScenes();
    const int next = Scene::Instance().AddScene([&] { Add("next."); });
    const Ref<Probe> passing = Add("b.");
    passing->SetEnabled(false); // An entry that is stale already.
    passing->SetEnabled(true);
    Step();
    loader.On["update"] = [&] { Scene::Instance().Load(next); };
    Take();
    Step();
    // The old scene is freed in mid-pass and not at the frame's end, so `b.` gets neither update
    // nor late update. The new object joins the same frame with its first-frame hook and late
    // update, but without an update.
    EXPECT_FALSE(passing);
    EXPECT_EQ(Take(),
              "a.step b.step a.update b.disable b.destroy next.create next.enable next.first a.late next.late ");
}

TEST_F(SceneTest, QuittingDeliversFocusLossAndPauseBeforeItWrites) {
    Add();
    TheRuntime->Suspending.Subscribe(&Owner, [&] { Trace += "WRITE "; });
    Take();
    TheRuntime.reset();
    // `Suspending` is raised twice: after the pause, and again when the objects have been
    // destroyed.
    EXPECT_EQ(Take(), "blur pause WRITE quit disable destroy WRITE ");
}

TEST_F(SceneTest, ReparentingKeepsTheWorldPoseOrTheLocalOne) {
    Transform &parent = Add().GetTransform(), &child = Add().GetTransform();
    parent.SetPosition({10, 0, 0});
    parent.SetEuler({0, 90, 0});
    parent.SetLocalScale(2);
    child.SetPosition({0, 0, 1});

    child.SetParent(&parent, Keep::Local);
    // Local (0, 0, 1) is doubled by the scale to 2, turned by 90 degrees about y to +x, and added
    // to 10: x = 12.
    EXPECT_LT(SqrDistance(child.Position(), {12, 0, 0}), 1e-8f);
    child.SetParent(nullptr);
    // By default the world pose is kept, so going out and back in has to arrive at the same local
    // position and scale.
    child.SetParent(&parent);
    EXPECT_LT(SqrDistance(child.LocalPosition(), {0, 0, 1}) + SqrDistance(child.LocalScale(), Vec3(1)), 1e-8f);

    const auto version = child.Version();
    // Moving the parent has to change the child's version too, although nothing was set on the
    // child.
    parent.SetPosition({});
    EXPECT_NE(child.Version(), version);
    // A transform may not be put under its own descendant, as that would close a loop.
    EXPECT_THROW(parent.SetParent(&child), std::runtime_error);
}

// An invalidation visits only the children that have refreshed since the last one; each step here leaves a pose that
// a missed child would report stale.
TEST_F(SceneTest, WorldPosesFollowEveryMoveOfAnAncestor) {
    Transform &root = Add("root").GetTransform(), &other = Add("other").GetTransform();
    Transform& middle = GameObject::Create("middle", &root).GetTransform();
    Transform& leaf = GameObject::Create("leaf", &middle).GetTransform();
    Transform& sibling = GameObject::Create("sibling", &middle).GetTransform();
    leaf.SetLocalPosition({0, 0, 1});
    sibling.SetLocalPosition({0, 1, 0});
    const auto near = [](Vec3 a, Vec3 b) { return SqrDistance(a, b) < 1e-8f; };

    // Reading a position refreshes the leaf and its ancestors, which makes them stale again at the
    // next move of the root.
    EXPECT_TRUE(near(leaf.Position(), {0, 0, 1}));
    root.SetLocalPosition({1, 0, 0});
    EXPECT_TRUE(near(middle.Position(), {1, 0, 0})); // The leaf stays stale; the middle is fresh again.
    root.SetLocalPosition({2, 0, 0});
    EXPECT_TRUE(near(leaf.Position(), {2, 0, 1}));

    leaf.SetLocalPosition({0, 0, 2}); // Stale by its own move, while its parent still counts it fresh.
    EXPECT_TRUE(near(sibling.Position(), {2, 1, 0}));
    root.SetLocalPosition({3, 0, 0});
    EXPECT_TRUE(near(leaf.Position(), {3, 0, 2}));
    EXPECT_TRUE(near(sibling.Position(), {3, 1, 0}));

    // A fresh transform under a parent that has no fresh child yet.
    EXPECT_TRUE(near(other.Position(), {}));
    // The leaf keeps its local (0, 0, 2) and must now be reached by moves of `other`: the turn
    // brings it to x = 2, the scale to x = 4.
    leaf.SetParent(&other, Keep::Local);
    EXPECT_TRUE(near(leaf.Position(), {0, 0, 2}));
    other.SetLocalEuler({0, 90, 0});
    EXPECT_TRUE(near(leaf.Position(), {2, 0, 0}));
    other.SetLocalScale(2);
    EXPECT_TRUE(near(leaf.Position(), {4, 0, 0}));
    EXPECT_TRUE(near(leaf.Scale(), Vec3(2)));

    // Fresh children that leave, by a new parent or by destruction, are not visited by the next move of the old one.
    GameObject& doomed = GameObject::Create("doomed", &middle);
    EXPECT_TRUE(near(doomed.GetTransform().Position(), {3, 0, 0}));
    EXPECT_TRUE(near(sibling.Position(), {3, 1, 0}));
    // Keeps its world pose, so it stays at (3, 1, 0) when its former root moves to 5.
    sibling.SetParent(&other);
    doomed.Destroy();
    // Frees the doomed transform; the next move of the root must not reach it any more.
    Step();
    root.SetLocalPosition({5, 0, 0});
    EXPECT_TRUE(near(middle.Position(), {5, 0, 0}));
    EXPECT_TRUE(near(sibling.Position(), {3, 1, 0}));
}

// A transform holds a few of its fresh children for the next invalidation, and visits every child past them.
TEST_F(SceneTest, WorldPosesFollowTheParentOfManyFreshChildren) {
    Transform& parent = Add("parent").GetTransform();
    std::vector<Transform*> children;
    for (int i = 0; i < 4; ++i) {
        children.push_back(&GameObject::Create("child", &parent).GetTransform());
        children.back()->SetLocalPosition({0, float(i), 0});
    }
    // Each round starts with four fresh children, left so by the checks of the round before. The
    // move to -1 makes them stale, reading refreshes just the first `fresh` of them, and the
    // second move must reach these and leave the others right as well.
    for (int fresh = 0; fresh <= 4; ++fresh) {
        parent.SetLocalPosition({-1, 0, 0});
        for (int i = 0; i < fresh; ++i)
            EXPECT_EQ(children[i]->Position(), Vec3(-1, i, 0));
        parent.SetLocalPosition({float(fresh), 0, 0});
        for (int i = 0; i < 4; ++i)
            EXPECT_EQ(children[i]->Position(), Vec3(fresh, i, 0)) << fresh << " fresh, child " << i;
    }
}

TEST_F(SceneTest, MarksFollowTheirComponentsThroughMovesAndDestruction) {
    Transform &root = Add("root").GetTransform(), &other = Add("other").GetTransform();
    GameObject& branch = GameObject::Create("branch", &root);
    GameObject& leaf = branch.CreateChild("leaf");
    leaf.AddComponent<Marked>();
    Marked& second = leaf.AddComponent<Marked>();
    branch.AddComponent<Marked>();
    const auto marks = [&] {
        return std::vector{root.MarksWithin(), branch.GetTransform().MarksWithin(), leaf.GetTransform().MarksWithin(),
                           other.MarksWithin()};
    };
    // A count takes in the transform itself and what lies below it: 2 on the leaf and 1 on the
    // branch make 3 for the branch and for the root.
    EXPECT_EQ(marks(), (std::vector<std::uint32_t>{3, 3, 2, 0}));

    branch.GetTransform().SetParent(&other, Keep::Local);
    EXPECT_EQ(marks(), (std::vector<std::uint32_t>{0, 3, 2, 3}));
    // Takes the leaf's 2 marks from the branch and from `other`, and gives them to the root.
    leaf.GetTransform().SetParent(&root);
    EXPECT_EQ(marks(), (std::vector<std::uint32_t>{2, 1, 2, 1}));

    second.DestroyComponent();
    // The destroyed component counts until the end of the frame.
    Step();
    EXPECT_EQ(marks(), (std::vector<std::uint32_t>{1, 1, 1, 1}));
    leaf.GetTransform().SetParent(&branch.GetTransform());
    // Takes the leaf along, so the marks of both must leave the count of `other`.
    branch.Destroy();
    Step();
    EXPECT_EQ(root.MarksWithin(), 0);
    EXPECT_EQ(other.MarksWithin(), 0);
}

} // namespace
} // namespace QuorvexGames::Testing
