// Collider fields changed by code after the collider was switched on take
// effect at the next physics step.
#include <gtest/gtest.h>

#include "physics_fixture.h"
#include "platform/physics/physics_event_counter.h"

namespace hs::testing {

class ColliderChangesTest : public PhysicsFixture {};

TEST_F(ColliderChangesTest, SizeSetRightAfterAddingTheColliderIsUsed) {
    // As code does it: added to an active object, then sized.
    Object* floor = world().CreateObject("Floor");
    floor->SetPosition({0, -0.5f, 0});
    floor->AddComponent<BoxCollider>()->size = Vec3(20, 1, 20);
    Object* ball = Ball("Ball", {6, 2, 0});
    Steps(100);
    EXPECT_NEAR(ball->position().y, 0.5f, 0.02f) << "it lands 6 m from the centre of a 20 m floor";
}

TEST_F(ColliderChangesTest, AZoneResizedAroundABodyKeepsItInsideUntilItNoLongerCoversIt) {
    Object* zone = Zone("Zone", {0, 0, 0}, {4, 2, 4});
    auto* counter = zone->AddComponent<PhysicsEventCounter>();
    Ball("Ball", {1, 0, 0}, false);
    Steps(2);
    auto* box = zone->GetComponent<BoxCollider>();
    box->size = Vec3(8, 2, 8);
    Steps(2);
    EXPECT_EQ(counter->enters, 1) << "growing it is no new entry";
    EXPECT_EQ(counter->exits, 0);
    EXPECT_EQ(counter->stays, 3);
    box->center = Vec3(-3, 0, 0);
    box->size = Vec3(1, 2, 1);  // now only around x = -3
    Steps(2);
    EXPECT_EQ(counter->exits, 1);
    EXPECT_EQ(counter->stays, 3);
}

TEST_F(ColliderChangesTest, ABodysColliderResizedLiftsTheBody) {
    Floor();
    Object* crate = Build("Crate", {0, 0.5f, 0}, [](Object& o) {
        AddBox(o, {1, 1, 1});
        AddBody(o);
    });
    Steps(50);
    crate->GetComponent<BoxCollider>()->size = Vec3(1, 3, 1);
    Steps(100);
    EXPECT_NEAR(crate->position().y, 1.5f, 0.03f);
}

// The collider sits on a child of the body, whose transform nothing else reads.
TEST_F(ColliderChangesTest, ABodysChildColliderScaledLiftsTheBody) {
    Floor();
    Object* crate = Build("Crate", {0, 0.5f, 0}, [](Object& o) { AddBody(o); });
    Object* part = Build(
        "Part", {0, 0.5f, 0},
        [](Object& o) {
            AddBox(o, {1, 1, 1});
        },
        crate);
    Steps(50);
    part->SetLocalScale({1, 3, 1});
    Steps(100);
    EXPECT_NEAR(crate->position().y, 1.5f, 0.03f);
}

TEST_F(ColliderChangesTest, AFloorMadeATriggerLetsTheBallThroughAndSeesItEnter) {
    Object* floor = Floor({4, 1, 4});
    auto* counter = floor->AddComponent<PhysicsEventCounter>();
    Object* ball = Ball("Ball", {0, 0.5f, 0});
    Steps(50);
    ASSERT_NEAR(ball->position().y, 0.5f, 0.02f);
    floor->GetComponent<BoxCollider>()->isTrigger = true;
    Steps(50);
    EXPECT_LT(ball->position().y, -2.0f);
    EXPECT_EQ(counter->enters, 1);
    EXPECT_EQ(counter->exits, 1);
}

// A scaling anywhere above the collider reaches its shape, also when a
// second scaling follows the first before anything read the transform.
TEST_F(ColliderChangesTest, AZoneScaledAtOrAboveItGrowsAroundABody) {
    for (int scaled : {0, 1, 2}) {  // the zone's own object, its parent, its grandparent
        SCOPED_TRACE(scaled);
        Object* grandparent = world().CreateObject("Grandparent");
        Object* parent = world().CreateObject("Parent", grandparent);
        Object* zone = Build(
            "Zone", {0, 0, 0},
            [](Object& o) {
                AddBox(o, {2, 2, 2}, true);
            },
            parent);
        auto* counter = zone->AddComponent<PhysicsEventCounter>();
        Object* ball = Ball("Ball", {3, 0, 0}, false);
        Steps(2);
        ASSERT_EQ(counter->enters, 0);
        Object* target = scaled == 0 ? zone : scaled == 1 ? parent : grandparent;
        target->SetLocalScale(Vec3(1.5f));
        target->SetLocalScale(Vec3(4));
        Steps(2);
        EXPECT_EQ(counter->enters, 1);
        world().Destroy(grandparent);
        world().Destroy(ball);
        Steps(1);
    }
}

}  // namespace hs::testing
