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

}  // namespace hs::testing
