// Navigation agents walking on the fixture's ground: around the wall, past
// each other, and standing still when time stops or the agent is off.
#include <gtest/gtest.h>

#include "nav_fixture.h"
#include "platform/core/world.h"

namespace hs::testing {

namespace {

// The tests lay the ground with the fixture's helpers, add walkers, give them destinations and run
// frames, then compare where the walkers stand with what the agents report. Sources and surface
// are created before the first frame, because the surface is in place only once a frame has run.
// Destinations are often given before that frame, so a request has to wait for the surface. The
// arrival test runs once per StopCase, which pairs a stopping distance with the least distance
// that must remain.
struct StopCase {
    float stoppingDistance;
    float nearestStop;  // it must not have walked on to the point itself
};

}  // namespace

class NavArrivalTest : public NavFixture, public ::testing::WithParamInterface<StopCase> {};

TEST_P(NavArrivalTest, WalkerGoesAroundTheWallAndArrivesWithinItsStoppingDistance) {
    const StopCase& c = GetParam();
    Floor();
    Wall();
    Surface();
    NavMeshAgent* walker = Walker("Walker", {0, 0, -5}, c.stoppingDistance);
    const Vec3 goal(0, 0, 5);
    walker->SetDestination(goal);
    // No frame has run since the request, so nothing can have answered it yet.
    EXPECT_TRUE(walker->pathPending());

    bool enteredWall = false;
    float walked = 0;
    Vec3 last = walker->object().position();
    // The second lambda runs after each frame, so the wall check and the length cover the whole
    // walk and not just its end. The limit of 60 * 30 frames is 30 s of game time.
    ASSERT_TRUE(RunUntil([&] { return walker->arrived(); }, 60 * 30,
                         [&] {
                             Vec3 p = walker->object().position();
                             enteredWall = enteredWall || InWall(p);
                             walked += glm::distance(p, last);
                             last = p;
                         }));
    EXPECT_FALSE(enteredWall);
    // Even touching the corners of the wall's end, the way is 7.5 + 1 + 7.5 = 16 m, so the walker
    // that stops 2 m early still covers about 14 m.
    EXPECT_GT(walked, 13.0f) << "the way round is longer than the 10 m straight line";
    Frames(60);  // it has stopped, and stays arrived
    Vec3 at = walker->object().position();
    // Height is left out here because it has its own check; this is distance over the ground.
    float left = glm::distance(Vec3(at.x, 0, at.z), goal);
    EXPECT_NEAR(at.y, 0, 0.01f) << "stands on the floor";
    // A stopping distance of 0 still allows 0.06 m of error, while 2 allows 2.01 m.
    EXPECT_LE(left, std::max(c.stoppingDistance, 0.05f) + 0.01f);
    EXPECT_GE(left, c.nearestStop);
    EXPECT_TRUE(walker->arrived());
    EXPECT_FALSE(walker->hasPath());
    EXPECT_LT(glm::length(walker->velocity()), 0.01f);
}

INSTANTIATE_TEST_SUITE_P(StoppingDistances, NavArrivalTest,
                         ::testing::Values(StopCase{0, 0}, StopCase{2, 0.8f}));

TEST_F(NavFixture, TwoWalkersCrossingDoNotPassThroughEachOther) {
    Floor();
    Surface();
    NavMeshAgent* a = Walker("A", {-6, 0, 6});
    NavMeshAgent* b = Walker("B", {6, 0, 6});
    a->SetDestination({6, 0, 6});
    b->SetDestination({-6, 0, 6});
    float closest = 1e9f;
    ASSERT_TRUE(RunUntil([&] { return a->arrived() && b->arrived(); }, 60 * 30,
                         [&] {
                             closest = std::min(closest, glm::distance(a->object().position(),
                                                                       b->object().position()));
                         }));
    EXPECT_GT(closest, a->radius + b->radius - 0.15f);
}

TEST_F(NavFixture, AgentStandsStillAtGameSpeedZero) {
    Floor();
    Surface();
    NavMeshAgent* walker = Walker("Walker", {0, 0, -5});
    walker->SetDestination({0, 0, 5});
    // The walker must be under way first, or standing still afterwards would prove nothing.
    Frames(20);
    engine().time().SetTimeScale(0);
    Vec3 held = walker->object().position();
    Frames(60);
    EXPECT_EQ(walker->object().position(), held);
    engine().time().SetTimeScale(1);
    Frames(10);
    EXPECT_GT(walker->object().position().z, held.z + 0.1f);
}

TEST_F(NavFixture, DisabledAgentDoesNotMoveItsObject) {
    Floor();
    Surface();
    NavMeshAgent* walker = Walker("Walker", {0, 0, -5});
    walker->SetDestination({0, 0, 5});
    Frames(20);
    walker->SetEnabled(false);
    Vec3 held = walker->object().position();
    Frames(60);
    EXPECT_EQ(walker->object().position(), held);
    // Switching the agent off drops its path, which is why enabling it alone does not set it
    // walking again.
    EXPECT_FALSE(walker->hasPath());

    // Enabled again it stands until told where to go; a destination given
    // while it is off is walked to once it is on.
    walker->SetEnabled(true);
    Frames(10);
    EXPECT_LT(glm::distance(walker->object().position(), held), 0.01f);
    walker->SetEnabled(false);
    walker->SetDestination({0, 0, 8});
    walker->SetEnabled(true);
    EXPECT_TRUE(RunUntil([&] { return walker->arrived(); }));
}

TEST_F(NavFixture, MovingTheObjectPutsTheAgentThere) {
    Floor();
    Surface();
    NavMeshAgent* walker = Walker("Walker", {0, 0, -5});
    walker->SetDestination({0, 0, 5});
    Frames(10);
    walker->object().SetPosition({8, 0, 8});
    Frames(1);
    // The walker may already take a step in this frame, hence the 0.2 m of slack. The destination
    // is not given again, so the arrival below shows that it outlives the jump.
    EXPECT_LT(glm::distance(walker->object().position(), Vec3(8, 0, 8)), 0.2f);
    EXPECT_TRUE(RunUntil([&] { return walker->arrived(); }));
}

TEST_F(NavFixture, DestinationOffTheSurfaceIsRefused) {
    Floor();
    Surface();
    NavMeshAgent* walker = Walker("Walker", {0, 0, -5});
    // With the surface in place, the refusal is about the point itself, 85 m beyond the floor's
    // edge at 15.
    Frames(1);
    walker->SetDestination({100, 0, 100});
    walker->SetDestination({100, 0, 100});  // asked every frame by a walker: logged once
    Frames(30);
    EXPECT_TRUE(
        Logged("NavMeshAgent on /Walker: destination (100.00, 0.00, 100.00) is not near the "
               "navigation surface"));
    int lines = 0;
    for (size_t i = mark_; i < Log::Get().Lines().size(); ++i)
        lines += Log::Get().Lines()[i].find("is not near") != std::string::npos;
    EXPECT_EQ(lines, 1);
    EXPECT_FALSE(walker->arrived());
    // An infinite distance keeps a caller that compares it with a threshold from taking a refused
    // destination for a reached one.
    EXPECT_TRUE(std::isinf(walker->remainingDistance()));
    EXPECT_LT(glm::distance(walker->object().position(), Vec3(0, 0, -5)), 0.2f);
}

TEST_F(NavFixture, StateReadsAsOneRecord) {
    Floor();
    Surface();
    NavMeshAgent* walker = Walker("Walker", {0, 0, -5});
    walker->SetDestination({0, 0, -3});
    ASSERT_TRUE(RunUntil([&] { return walker->arrived(); }));
    const FieldInfo* nav = walker->classInfo().FindField("nav");
    ASSERT_NE(nav, nullptr);
    Value state = nav->get(walker);
    EXPECT_EQ(*state.Member("arrived")->As<bool>(), true);
    EXPECT_EQ(*state.Member("destination")->As<Vec3>(), Vec3(0, 0, -3));
    // A setter answers with an error text, and an empty one would mean that the write was
    // accepted.
    EXPECT_NE(nav->set(walker, state), "") << "live state cannot be written";
}

}  // namespace hs::testing
