/*
 * Walks agents over a flat ground with walls and obstacles and checks where they end up. The
 * fixture lays the ground, each test adds scenery and agents, and Step or StepSeconds moves them.
 * Agents have a stopping distance of 1, so arrivals are checked to within 1.01 units, and a
 * remaining distance of 0 means that an agent has finished, even where it could not get all the
 * way.
 */
#include "engine/navigation/Navigation.h"

#include "engine/navigation/NavAgent.h"
#include "engine/physics/Collider.h"
#include "support/engine/EngineTest.h"

namespace QuorvexGames::Testing {
namespace {

class NavigationTest : public EngineTest {
protected:
    static constexpr int GroundLayer = 13;

    // The ground has a layer of its own so that the surface can tell it from the walls on the
    // default layer. Its box is 2 high and centred at -1, which puts the top at y = 0, where the
    // agents walk.
    NavigationTest() {
        Ground.SetLayer(GroundLayer);
        Ground.AddComponent<NavSurface>(Layers::Bit(GroundLayer), Layers::Bit(Layers::Default), 4.0f);
        Ground.AddComponent<BoxCollider>(Vec3(200, 2, 280), Vec3(0, -1, 0));
    }

    static GameObject& MakeWall(Vec3 center, Vec3 size) {
        GameObject& wall = GameObject::Create("wall");
        wall.AddComponent<BoxCollider>(size, center);
        return wall;
    }

    static NavAgent& MakeAgent(Vec3 position, int priority = 0) {
        auto& agent = GameObject::Create("agent").AddComponent<NavAgent>();
        agent.Radius = 4;
        agent.Speed = 28;
        agent.Acceleration = 200;
        agent.StoppingDistance = 1;
        agent.AvoidancePriority = priority;
        agent.Warp(position);
        return agent;
    }

    static Vec3 Where(const Component& component) { return component.GetTransform().Position(); }

    // Initialised before the body of the constructor runs, which already relies on it.
    GameObject& Ground = GameObject::Create("ground");
};

TEST_F(NavigationTest, AnAgentWalksRoundAWallEvenWhenToldAgainOnEveryFrame) {
    // The wall reaches from x = -100, the edge of the ground, to x = 60, so the only way round is
    // on the right. Going there and back takes over 135 units, against 60 in a straight line.
    MakeWall({-20, 2, 0}, {160, 4, 6});
    NavAgent& agent = MakeAgent({0, 0, -30});
    ASSERT_TRUE(agent.SetDestination({0, 0, 30}));
    EXPECT_GT(agent.RemainingDistance(), 135);

    for (int frame = 0; frame < 400; ++frame) {
        // For 200 frames the goal jumps between x = 0 and x = 5, so the path is asked for anew
        // each time. The agent has to make headway all the same.
        agent.SetDestination({frame < 200 ? float(frame % 2) * 5 : 0, 0, 30});
        Step();
        ASSERT_TRUE(Where(agent).x > 62 || std::abs(Where(agent).z) > 5) << "in the wall at frame " << frame;
    }
    EXPECT_LT(glm::distance(Where(agent), {0, 0, 30}), 1.01f);
    EXPECT_EQ(agent.RemainingDistance(), 0);
}

TEST_F(NavigationTest, TheMeshFollowsSceneryThatComesAndGoes) {
    const Vec3 south{0, 0, -50}, north{0, 0, 50};
    NavAgent& agent = MakeAgent(south);
    agent.SetDestination(north);
    GameObject& wall = MakeWall({0, 2, 0}, {200, 4, 6});
    // No frame has passed since the wall was made: a query must already see it. It spans the whole
    // width of the ground and parts south from north.
    EXPECT_FALSE(Navigation::CanReach(south, north));
    EXPECT_FALSE(Navigation::Sample({}, 3));
    StepSeconds(5);
    // The goal was set before the wall came, so the agent goes as near as it can, stops in front
    // of the wall and counts as done.
    EXPECT_NEAR(Where(agent).z, -7.5f, 2);
    EXPECT_EQ(agent.RemainingDistance(), 0);

    wall.Destroy();
    Step();
    EXPECT_TRUE(Navigation::CanReach(south, north));
    // Having finished at the wall, the agent is told again where to go.
    agent.SetDestination(north);
    StepSeconds(4);
    EXPECT_NEAR(Where(agent).z, 50, 1.01f);
}

TEST_F(NavigationTest, TheLessImportantAgentGivesWayAndNobodyMovesAnObstacle) {
    NavAgent& boss = MakeAgent({0, 0, -40}, 1);
    NavAgent& minion = MakeAgent({0, 0, 40}, 2);
    auto& rock = GameObject::Create("rock").AddComponent<NavObstacle>(4.0f);
    rock.GetTransform().SetPosition({0, 0, 80});
    boss.SetDestination({0, 0, 120});
    minion.SetDestination({0, 0, -60});

    float nearest = 100, bossDetour = 0, minionDetour = 0;
    for (int frame = 0; frame < 480; ++frame) {
        Step();
        nearest =
            std::min({nearest, glm::distance(Where(boss), Where(minion)), glm::distance(Where(boss), Where(rock))});
        // Detours count only until the boss nears the rock at z = 80, which it has to walk round
        // whatever its priority.
        if (Where(boss).z < 20) {
            bossDetour = std::max(bossDetour, std::abs(Where(boss).x));
            minionDetour = std::max(minionDetour, std::abs(Where(minion).x));
        }
    }
    // Two radii of 4 would make 8; a little overlap is tolerated while they pass.
    EXPECT_GT(nearest, 6.5f);
    EXPECT_GT(minionDetour, 3 * bossDetour);
    EXPECT_NEAR(Where(boss).z, 120, 1.01f);
    EXPECT_NEAR(Where(minion).z, -60, 1.01f);
    EXPECT_EQ(Where(rock), Vec3(0, 0, 80));
}

TEST_F(NavigationTest, AnAgentSqueezesPastSomeoneWhoBlocksAPassageButNotIntoThem) {
    // The walls end at x = -6 and x = 6. The obstacle in the middle leaves 2 units on each side,
    // far less than the agent's width of 8.
    for (const float side : {-1.0f, 1.0f})
        MakeWall({53 * side, 2, 0}, {94, 4, 30});
    GameObject::Create("loiterer").AddComponent<NavObstacle>(4.0f);
    NavAgent& agent = MakeAgent({0, 0, -30});
    // The goal is the very spot where the obstacle stands, so the agent must give up short of it.
    // With a goal beyond, it may squeeze through.
    agent.SetDestination({});
    StepSeconds(3);
    EXPECT_LT(Where(agent).z, -6);
    EXPECT_EQ(agent.RemainingDistance(), 0);

    agent.SetDestination({0, 0, 30});
    StepSeconds(4);
    EXPECT_NEAR(Where(agent).z, 30, 1.01f);
}

TEST_F(NavigationTest, AgentsStandStillWhenStoppedOrWithoutAMesh) {
    NavAgent& agent = MakeAgent({});
    agent.SetDestination({0, 0, 100});
    agent.IsStopped = true;
    StepSeconds(2);
    // Stopping keeps the path: the distance stays as it was instead of dropping to 0.
    EXPECT_NEAR(agent.RemainingDistance(), 100, 0.1f);

    agent.IsStopped = false;
    Ground.Destroy();
    Step();
    // Taken after the frame in which the ground goes, so what is checked is that the agent stays
    // put from then on.
    const Vec3 position = Where(agent);
    StepSeconds(1);
    EXPECT_EQ(Where(agent), position);
    EXPECT_FALSE(agent.SetDestination({50, 0, 0}));
}

} // namespace
} // namespace QuorvexGames::Testing
