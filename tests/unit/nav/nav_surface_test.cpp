// Building the navigation surface from its sources, and paths on it.
#include <gtest/gtest.h>

#include "nav_fixture.h"
#include "platform/core/world.h"

namespace hs::testing {

namespace {

// However the wall's box is written or placed, it blocks the straight way.
struct WallCase {
    const char* name;
    Vec3 size;
    Vec3 euler;
    Vec3 scale;
    bool active;
};

// The rows all describe the same 12 x 2 x 1 box on the ground: a 1 x 12 footprint turned by 90
// degrees, or {6, 1, 1} scaled by {2, 2, 1}. The mirrored row has a negative scale, which must not
// turn the box inside out for the build.
const WallCase kWalls[] = {
    {"plain", {12, 2, 1}, {0, 0, 0}, {1, 1, 1}, true},
    {"turned a quarter", {1, 2, 12}, {0, 90, 0}, {1, 1, 1}, true},
    {"mirrored", {12, 2, 1}, {0, 0, 0}, {-1, 1, 1}, true},
    {"scaled", {6, 1, 1}, {0, 0, 0}, {2, 2, 1}, true},
    {"on an inactive object", {12, 2, 1}, {0, 0, 0}, {1, 1, 1}, false},
};

}  // namespace

class NavWallTest : public NavFixture, public ::testing::WithParamInterface<WallCase> {};

TEST_P(NavWallTest, PathBendsAroundTheWall) {
    const WallCase& c = GetParam();
    Floor();
    Object* wall = Source("Wall", {0, 1, 0}, c.size, false);
    wall->SetEulerAngles(c.euler);
    wall->SetLocalScale(c.scale);
    wall->SetActive(c.active);
    NavSurface* surface = Surface();
    Frames(1);
    // Checked first, so that a surface that failed to build is not mistaken for a path that
    // failed.
    ASSERT_GT(surface->polygonCount(), 0);

    std::vector<Vec3> corners;
    ASSERT_TRUE(surface->FindPath({0, 0, -5}, {0, 0, 5}, corners));
    // Start and end count as corners, so 2 is a straight line and the third is the first bend.
    ASSERT_GE(corners.size(), 3u) << "a straight path goes through the wall";
    float widest = 0;
    for (auto& p : corners) widest = std::max(widest, std::abs(p.x));
    EXPECT_GT(widest, 6.0f);  // round an end of the wall, kept clear by the agent radius
    EXPECT_NEAR(corners.back().z, 5, 0.01f);
}

INSTANTIATE_TEST_SUITE_P(Walls, NavWallTest, ::testing::ValuesIn(kWalls), [](const auto& info) {
    std::string n = info.param.name;
    // Test names may hold only letters, digits and underscores, so "turned a quarter" becomes
    // "turned_a_quarter".
    for (auto& ch : n)
        if (!std::isalnum((unsigned char)ch)) ch = '_';
    return n;
});

TEST_F(NavFixture, AFlatRectangleIsWalkable) {
    // With a height of 0 the box has no volume, yet its top must still count as ground.
    Source("Floor", {0, 0, 0}, {20, 0, 20}, true);
    NavSurface* surface = Surface();
    Frames(1);
    std::vector<Vec3> corners;
    ASSERT_TRUE(surface->FindPath({-5, 0, -5}, {5, 0, 5}, corners));
    EXPECT_EQ(corners.size(), 2u);
}

TEST_F(NavFixture, NothingToWalkOnIsLoggedAndAgentsStayPut) {
    Source("Block", {0, 0, 0}, {4, 1, 4}, false);
    NavSurface* surface = Surface();
    NavMeshAgent* agent = Walker("Walker", {0, 0, -5});
    Frames(2);
    // There is geometry here but none of it is walkable, which is logged differently from having
    // no sources at all.
    EXPECT_EQ(surface->polygonCount(), 0);
    EXPECT_TRUE(LoggedContaining("Navigation surface on /Navigation: no walkable area"));
    agent->SetDestination({0, 0, 5});
    Frames(10);
    EXPECT_EQ(agent->object().position(), Vec3(0, 0, -5));
}

TEST_F(NavFixture, AgentWithoutSurfaceIsLoggedOnce) {
    NavMeshAgent* agent = Walker("Walker", {1, 0, 1});
    Frames(2);
    agent->SetEnabled(false);
    agent->SetEnabled(true);
    agent->SetDestination({5, 0, 5});
    Frames(2);
    EXPECT_TRUE(Logged("NavMeshAgent on /Walker: no NavSurface in the scene"));
    // Exact equality: without a surface the agent must not shift its object even slightly, whether
    // enabled again or given a destination.
    EXPECT_EQ(agent->object().position(), Vec3(1, 0, 1));
}

TEST_F(NavFixture, BuildAgainTakesNewSourcesAndKeepsAgentsWalking) {
    Floor();
    NavSurface* surface = Surface();
    NavMeshAgent* agent = Walker("Walker", {0, 0, -5});
    Frames(1);
    std::vector<Vec3> corners;
    ASSERT_TRUE(surface->FindPath({0, 0, -5}, {0, 0, 5}, corners));
    // The straight path before the wall exists is the reference; the bend found later can then
    // come only from building again.
    EXPECT_EQ(corners.size(), 2u);

    agent->SetDestination({0, 0, 5});
    Frames(5);
    Wall();
    // The path is asked for on the next line with no frame between, so Build must have replaced
    // the surface by the time it returns.
    surface->Build();
    ASSERT_TRUE(surface->FindPath({0, 0, -5}, {0, 0, 5}, corners));
    EXPECT_GE(corners.size(), 3u);
    // The agent was given its destination on the old surface and is not told again; it has to
    // carry it over to the new one.
    EXPECT_TRUE(RunUntil([&] { return agent->arrived(); }));
}

TEST_F(NavFixture, BuildThatFindsNothingLeavesAgentsStanding) {
    Floor();
    NavSurface* surface = Surface();
    NavMeshAgent* agent = Walker("Walker", {0, 0, -5});
    agent->SetDestination({0, 0, 5});
    Frames(10);
    world().Destroy(world().FindByPath("/Floor"));
    // A frame runs between Destroy and Build, and the message expected below counts 0 sources, so
    // the floor must be gone when Build collects them.
    Frames(1);
    surface->Build();
    EXPECT_TRUE(Logged("Navigation surface on /Navigation: no geometry to build from (0 sources)"));
    // Taken after the failed build, since the walker was moving until then; from here on even a
    // new destination must not start it.
    Vec3 held = agent->object().position();
    agent->SetDestination({0, 0, 8});
    Frames(10);
    EXPECT_EQ(agent->object().position(), held);
    EXPECT_FALSE(agent->hasPath());
}

}  // namespace hs::testing
