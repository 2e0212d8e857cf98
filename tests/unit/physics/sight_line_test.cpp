// A camera keeping its target in sight: it stands in front of a wall between
// them, never starts behind one, rises over the target rather than into it
// when the wall is close, eases back out when the way clears, and is not
// pushed about by what moves (a ball, a trigger).
#include <gtest/gtest.h>

#include <cmath>
#include <glm/geometric.hpp>

#include "physics_fixture.h"
#include "platform/physics/sight_line.h"

namespace hs::testing {

class SightLineTest : public PhysicsFixture {
protected:
    // The target at the origin, the camera wanted 10 m back along -z, and a
    // wall 0.2 m thick across the line 4 m back.
    const Vec3 target{0, 1, 0}, wanted{0, 1, -10};
    Object* Wall() {
        return Build("Wall", {0, 1, -4}, [](Object& o) { AddBox(o, {6, 4, 0.2f}); });
    }
    float Back(const Vec3& camera) const { return glm::length(camera - target); }
};

TEST_F(SightLineTest, OnlyFixedGeometryBlocksTheView) {
    struct Case {
        const char* what;
        std::function<void()> build;
        float expected;
    } cases[] = {
        {"nothing", [] {}, 10},
        {"a wall", [&] { Wall(); }, 4 - 0.1f - SightKeeper::kRadius},
        {"a ball",
         [&] {
             Ball("Ball", {0, 1, -4}, false);
         },
         10},
        {"a trigger",
         [&] {
             Zone("Zone", {0, 1, -4}, {6, 4, 0.2f});
         },
         10},
    };
    for (const Case& c : cases) {
        for (Object* root : std::vector<Object*>(world().roots().begin(), world().roots().end()))
            world().Destroy(root);
        Steps(1);
        c.build();
        Steps(1);
        EXPECT_NEAR(ClearDistance(engine(), target, wanted, SightKeeper::kRadius), c.expected,
                    0.02f)
            << c.what;
    }
}

TEST_F(SightLineTest, PullsInAtOnceAndEasesBackOut) {
    Object* wall = Wall();
    Steps(1);
    SightKeeper sight;
    // The first place is in front of the wall: it never starts behind it.
    const float inFront = 4 - 0.1f - SightKeeper::kRadius;
    EXPECT_NEAR(Back(sight.Place(engine(), target, wanted, 0.1f)), inFront, 0.02f);

    wall->SetActive(false);
    Steps(1);
    EXPECT_NEAR(Back(sight.Place(engine(), target, wanted, 0.25f)),
                inFront + SightKeeper::kEaseOut * 0.25f, 0.02f);
    for (int i = 0; i < 20; ++i) sight.Place(engine(), target, wanted, 0.25f);
    EXPECT_NEAR(Back(sight.Place(engine(), target, wanted, 0.25f)), 10, 1e-3f);

    wall->SetActive(true);  // back in the way: in front of it in one step
    Steps(1);
    EXPECT_NEAR(Back(sight.Place(engine(), target, wanted, 0.01f)), inFront, 0.02f);
}

TEST_F(SightLineTest, RisesOverTheTargetWhenAWallIsCloseBehind) {
    // The walking camera's place (7.5 m up, 5.5 m back, looking 1 m above the
    // feet) and a tall wall whose face is 0.4 m behind the father: straight
    // in, only 0.1 m is clear.
    const Vec3 head{0, 1, 0}, behind{0, 7.5f, -5.5f};
    Object* wall = Build("Wall", {0, 2, -0.5f}, [](Object& o) { AddBox(o, {6, 8, 0.2f}); });
    Steps(1);
    SightKeeper sight;
    const Vec3 camera = sight.Place(engine(), head, behind, 0.02f);
    const Vec3 away = camera - head;
    EXPECT_GE(glm::length(away), SightKeeper::kNear);
    EXPECT_GT(away.y, 4 * std::hypot(away.x, away.z)) << "looks down on him";
    EXPECT_NEAR(ClearDistance(engine(), head, camera, SightKeeper::kRadius), glm::length(away),
                0.02f)
        << "nothing between them";

    wall->SetActive(false);  // the way clears: back down the arc and out
    Steps(1);
    for (int i = 0; i < 20; ++i) sight.Place(engine(), head, behind, 0.25f);
    EXPECT_NEAR(glm::length(sight.Place(engine(), head, behind, 0.25f) - behind), 0, 1e-3f);
}

}  // namespace hs::testing
