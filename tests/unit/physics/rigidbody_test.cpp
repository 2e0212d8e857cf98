// Bodies: drag the way the game expects it, pushes over the next step, the
// kinematic flag, and fields that code changes between steps.
#include <gtest/gtest.h>

#include <cmath>

#include <btBulletDynamicsCommon.h>

#include "physics_fixture.h"

namespace hs::testing {

// Sets fields and pushes on bodies, advances a counted number of 0.02 s steps, and compares speed
// and place with values worked out by hand. Apart from the child collider test, the fields change
// after the body is switched on, so the step has to pick them up. Weightless balls keep gravity
// out of the sums.
class RigidbodyTest : public PhysicsFixture {};

struct DragCase {
    float drag, angularDrag;
};

class DragTest : public RigidbodyTest, public ::testing::WithParamInterface<DragCase> {};

// Each step the speed is multiplied by 1 / (1 + drag × 0.02); the turning
// speed likewise by the angular drag.
TEST_P(DragTest, SlowsByTheSameFactorEveryStep) {
    const auto [drag, angularDrag] = GetParam();
    Object* ball = Ball("Ball", {0, 0, 0}, false);
    auto* rb = ball->GetComponent<Rigidbody>();
    rb->drag = drag;
    rb->angularDrag = angularDrag;
    rb->velocity = Vec3(10, 0, 0);
    rb->AddTorque({0, 4, 0}, ForceMode::kVelocityChange);
    Steps(1);
    const Vec3 spin = rb->angularVelocity();
    EXPECT_NEAR(spin.y, 4, 1e-4) << "the turn lands in the first step, after that step's drag";
    const int n = 50;
    Steps(n - 1);
    // The velocity was there before the first step and is slowed n times, the spin only n - 1
    // times. With drag 5 and angular drag 1, k = 1 / 1.1 leaves about 0.085 of the speed 10, and
    // ka = 1 / 1.02 about 1.52 of the spin 4.
    const double k = 1 / (1 + drag * Time::kFixedStep),
                 ka = 1 / (1 + angularDrag * Time::kFixedStep);
    EXPECT_NEAR(rb->velocity.x, 10 * std::pow(k, n), 1e-3 * 10);
    EXPECT_NEAR(rb->angularVelocity().y, 4 * std::pow(ka, n - 1), 1e-3 * 4);
}

// Zero drag must keep the speed. The unequal pairs would show the two drags being mixed up, which
// equal ones cannot.
INSTANTIATE_TEST_SUITE_P(Drags, DragTest,
                         ::testing::Values(DragCase{0, 0}, DragCase{0.05f, 0.05f}, DragCase{5, 1},
                                           DragCase{6, 3}));

struct PushCase {
    ForceMode mode;
    float expectedSpeed;  // after pushing a 2 kg body with 10 in that mode
};

class PushTest : public RigidbodyTest, public ::testing::WithParamInterface<PushCase> {};

TEST_P(PushTest, ActsOverTheNextStepOnly) {
    Object* ball = Ball("Ball", {0, 0, 0}, false);
    auto* rb = ball->GetComponent<Rigidbody>();
    // With a mass of 1, force and acceleration would both give 0.2 and the test could not tell
    // them apart.
    rb->mass = 2;
    rb->AddForce({10, 0, 0}, GetParam().mode);
    EXPECT_EQ(rb->velocity, Vec3(0)) << "nothing happens before the step";
    Steps(1);
    EXPECT_NEAR(rb->velocity.x, GetParam().expectedSpeed, 1e-4);
    // A force that was not cleared would act again: kForce would go from 0.1 to 0.2.
    Steps(1);
    EXPECT_NEAR(rb->velocity.x, GetParam().expectedSpeed, 1e-4) << "and nothing more after it";
}

// The first two modes are spread over the step's 0.02 s; force and impulse are divided by the
// mass. That gives 0.1, 0.2, 5 and 10.
INSTANTIATE_TEST_SUITE_P(Modes, PushTest,
                         ::testing::Values(PushCase{ForceMode::kForce, 10.0f / 2 * 0.02f},
                                           PushCase{ForceMode::kAcceleration, 10 * 0.02f},
                                           PushCase{ForceMode::kImpulse, 10.0f / 2},
                                           PushCase{ForceMode::kVelocityChange, 10}));

TEST_F(RigidbodyTest, AKinematicBodyMovesOnlyWithItsObjectUntilMadeDynamic) {
    Object* ball = Ball("Ball", {0, 5, 0});
    auto* rb = ball->GetComponent<Rigidbody>();
    rb->isKinematic = true;
    rb->AddForce({0, 100, 0}, ForceMode::kImpulse);
    Steps(10);
    EXPECT_EQ(ball->position(), Vec3(0, 5, 0)) << "no gravity, no push";
    ball->SetPosition({1, 4, 0});
    Steps(1);
    EXPECT_EQ(ball->position(), Vec3(1, 4, 0));

    rb->isKinematic = false;
    rb->velocity = Vec3(0, 2, 0);  // given as it becomes dynamic
    Steps(1);
    // 2 - 0.1962 = 1.8038. The impulse given while kinematic must be dropped, not saved up, or it
    // would show here.
    EXPECT_NEAR(rb->velocity.y, 2 - 9.81f * 0.02f, 1e-4);
    // It rises for about 0.2 s and is back at 4 after about 0.4 s; by now 0.62 s have passed.
    Steps(30);
    EXPECT_LT(ball->position().y, 4.0f);
}

TEST_F(RigidbodyTest, VelocityAndPositionSetByCodeTakeEffectAtTheNextStep) {
    Object* ball = Ball("Ball", {0, 0, 0}, false);
    auto* rb = ball->GetComponent<Rigidbody>();
    rb->velocity = Vec3(0, 0, 3);
    Steps(1);
    EXPECT_NEAR(ball->position().z, 3 * 0.02f, 1e-5);
    ball->SetPosition({5, 5, 5});  // a teleport keeps the velocity
    Steps(1);
    // The teleport replaces the 0.06 already travelled, then one step adds 0.06: 5.06. Had the
    // step started from the body's old place, z would be 0.12.
    EXPECT_NEAR(ball->position().z, 5 + 3 * 0.02f, 1e-5);
    EXPECT_NEAR(ball->position().x, 5, 1e-5);
}

TEST_F(RigidbodyTest, ASleepingBodyWakesWhenGivenASpeedOrPushed) {
    Floor();
    Object* crate = Build("Crate", {0, 0.5f, 0}, [](Object& o) {
        AddBox(o, {1, 1, 1});
        AddBody(o);
    });
    auto* rb = crate->GetComponent<Rigidbody>();
    Steps(200);
    ASSERT_FALSE(rb->bullet()->isActive()) << "at rest long enough to fall asleep";
    // Bullet does not move a sleeping body, so a new speed has no effect unless the body is woken
    // too.
    rb->velocity = Vec3(3, 0, 0);
    // 0.2 s at 3 m/s is at most 0.6 m; the limit of 0.3 leaves room for friction.
    Steps(10);
    EXPECT_GT(crate->position().x, 0.3f);

    Steps(300);
    ASSERT_FALSE(rb->bullet()->isActive()) << "stopped by friction, asleep again";
    // A push reaches the body by another way than the velocity field, so its waking is checked
    // separately.
    rb->AddForce({0, 0, 3}, ForceMode::kVelocityChange);
    Steps(10);
    EXPECT_GT(crate->position().z, 0.3f);
    EXPECT_NEAR(crate->position().y, 0.5f, 0.02f);
}

TEST_F(RigidbodyTest, CollidersOnChildrenAreTheBodysShape) {
    Floor();
    Object* body = Build("Body", {0, 3, 0}, [](Object& o) { AddBody(o); });
    // The body is already switched on, without a collider, when this child joins it. Positions are
    // in world space: the box's centre is 1 below the body and its half height adds 0.5.
    Build(
        "Foot", {0, 2, 0},
        [](Object& o) {
            AddBox(o, {1, 1, 1});
        },
        body);
    Steps(150);
    // It lands on its child's box, whose bottom is 1.5 below the body.
    EXPECT_NEAR(body->position().y, 1.5f, 0.03f);
    EXPECT_EQ(body->Child(0)->GetComponent<BoxCollider>()->attachedRigidbody(),
              body->GetComponent<Rigidbody>());
}

}  // namespace hs::testing
