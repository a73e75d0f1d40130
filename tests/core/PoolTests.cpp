/*
 * Checks how pooled objects are made, handed out, taken back and reused. Most cases keep
 * references to the objects they took and compare addresses later, which shows whether an object
 * was reused or newly made. Release and Clear put objects back, and the Released event counts how
 * often that happened. The particle cases let frames pass, because an effect goes back to its pool
 * by itself, one frame after it ends.
 */
#include "core/pools/CompositePool.h"
#include "core/pools/ElementsController.h"
#include "core/pools/ParticleEffects.h"
#include "engine/scene/Scene.h"
#include "support/engine/EngineTest.h"

namespace QuorvexGames::Testing {

namespace {

using namespace Valdrune;

struct Pebble : PoolableObject {};

// The name appears in the names of pool objects and, for keyed pools, tells one template from
// another, so tests can vary it while building the same component.
Template<Pebble> PebbleTemplate(std::string name = "Pebble") {
    return {std::move(name), [](GameObject& root) { root.AddComponent<Pebble>(); }};
}

using PoolTest = EngineTest;

TEST_F(PoolTest, TheOldestFreeObjectIsTakenAndAReleasedOneIsParked) {
    const auto pool = ObjectsPoolHelper::CreatePool(PebbleTemplate());
    Pebble &first = pool->Take(), &second = pool->Take(), &third = pool->Take();
    int releases = 0;
    first.Released.Subscribe(&Owner, [&] { ++releases; });
    // Moved under another object and away from the origin, so that the checks below can tell
    // whether a release undoes both.
    first.GetTransform().SetParent(&second.GetTransform());
    first.GetTransform().SetPosition({5, 0, 0});

    // Released before `first`, yet the next Take returns `first`: the order in which the objects
    // were made decides, not the order in which they came back.
    third.Release();
    first.Release();
    // The pool's own object is the parent again, and its name carries the number of objects made,
    // here 3.
    EXPECT_EQ(first.GetObject().Path(), "Pebble = 3/Pebble");
    EXPECT_EQ(first.GetTransform().Position(), Vec3(0));
    EXPECT_FALSE(first.GetObject().IsActiveSelf());

    EXPECT_EQ(&pool->Take(), &first);
    pool->Clear();
    // Clearing twice releases nothing twice. The count of 2 is one Release by hand plus the first
    // Clear, which also takes back the `second` still in use.
    pool->Clear();
    EXPECT_EQ(releases, 2) << "a release keeps its subscribers";
    EXPECT_FALSE(second.IsUsed());
}

TEST_F(PoolTest, WarmingMakesOneObjectAFrameAndCountsThoseTaken) {
    // Warmed objects wait inactive, so the search has to include inactive ones.
    const auto count = [] { return Scene::Instance().FindAll<Pebble>(Inactive::Include).size(); };
    // The 5 is a total that includes objects already taken: two are taken at once, one frame makes
    // the third, and ten more frames stop at five.
    const auto pool = ObjectsPoolHelper::CreatePool(PebbleTemplate(), 5);
    pool->Take();
    pool->Take();
    Step();
    EXPECT_EQ(count(), 3u);
    Step(10);
    EXPECT_EQ(count(), 5u);
}

TEST_F(PoolTest, KeysWithOneTemplateShareAPool) {
    // Keys 1 and 2 both give a template named "Small". It is built afresh on every call, and still
    // both keys lead to the same pool.
    AutomatedPooler<int, Pebble> pools([](int key) { return PebbleTemplate(key < 3 ? "Small" : "Large"); });
    EXPECT_EQ(&pools[1], &pools[2]);
    EXPECT_EQ(pools.Take(3).GetObject().Parent()->Name, "Large:Pebble = 1");
    EXPECT_EQ(pools.Pools().size(), 2u);
}

TEST_F(PoolTest, AnEffectComesBackByItselfOnceAndOnlyOnce) {
    const std::map<int, Template<ParticleSystem>> effects{
        {1, {"Dust", [](GameObject& root) { root.AddComponent<ParticleSystem>("dust_burst"); }}}};
    const auto pools =
        ObjectsPoolHelper::CreateCompositeWrapperPool<int, ParticleSystem, ParticleSystemWrapper>(effects);
    // A key without a template is refused, and no empty pool is made for it.
    EXPECT_THROW(pools->Take(2), std::out_of_range);

    auto& wrapper = pools->Take(1).GetObject().RequireComponent<ParticleSystemWrapper>();
    int releases = 0;
    wrapper.Released.Subscribe(&Owner, [&] { ++releases; });
    Step(3);
    EXPECT_TRUE(wrapper.IsUsed());
    StepSeconds(3);
    EXPECT_EQ(releases, 1);

    pools->Take(1);
    // Takes the effect back before it has ended. The time that passes afterwards must not release
    // it again, so the count goes from 1 to 2 and no further.
    pools->Clear();
    StepSeconds(3);
    EXPECT_EQ(releases, 2);

    // In the frame after it ends, however it ends.
    const auto take = [&]() -> ParticleSystem& {
        ParticleSystem& system = pools->Take(1);
        Step(2);
        return system;
    };
    const auto isUsed = [](const ParticleSystem& system) {
        return system.GetObject().RequireComponent<ParticleSystemWrapper>().IsUsed();
    };
    ParticleSystem& ending = take();
    // Steps to the very frame in which playing ends. The wrapper is still in use at that point and
    // is released by the step after the loop.
    while (ending.IsPlaying()) {
        EXPECT_TRUE(isUsed(ending));
        Step();
    }
    EXPECT_TRUE(isUsed(ending));
    Step();
    EXPECT_FALSE(isUsed(ending));

    ParticleSystem& stopped = take();
    stopped.Stop();
    // Stop ends the emission and Clear removes the particles still alive, so the effect is over at
    // once instead of fading out.
    stopped.Clear();
    EXPECT_TRUE(isUsed(stopped));
    Step();
    EXPECT_FALSE(isUsed(stopped));

    ParticleSystem& hidden = take();
    // An inactive object counts as ended too, and it still returns to the pool one step later.
    hidden.GetObject().SetActive(false);
    EXPECT_TRUE(isUsed(hidden));
    Step();
    EXPECT_FALSE(isUsed(hidden));
}

TEST_F(PoolTest, AListIsRefilledWithTheSameRowsInTheSameOrder) {
    Transform& list = GameObject::Create("List").GetTransform();
    ElementsController<Pebble> rows(PebbleTemplate(), list);
    Pebble &a = rows.Take(), &b = rows.Take(), &c = rows.Take();
    rows.Clear();
    rows.Take();
    rows.Take();
    // The latest row taken is listed first here, while the children of the list stand in the order
    // of taking, a before b. The unused row c stays a child, inactive and ahead of the rows in
    // use.
    EXPECT_THAT(rows.Active(), testing::ElementsAre(&b, &a));
    EXPECT_THAT(list.Children(), testing::ElementsAre(&c.GetTransform(), &a.GetTransform(), &b.GetTransform()));
    EXPECT_FALSE(c.GetObject().IsActiveSelf());
}

} // namespace

} // namespace QuorvexGames::Testing
