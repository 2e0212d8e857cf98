// The car controller on a flat road: driving from its inputs and the
// keyboard's axes, switched off, and slowed to rest by the body's drag.
#include <gtest/gtest.h>

#include <cmath>

#include "physics_fixture.h"
#include "platform/packages/car/car_controller.h"

namespace hs::testing {

// Builds a car from a box, a Rigidbody and a CarController, drives it along a long road and checks
// its place, heading and speed. SetUp lets it settle for a second, so the tests start from a car
// at rest. They then set an input, run physics steps through Seconds and read the body and the
// controller. The members are public because the lambdas in the drive cases work on the fixture
// from outside.
class CarTest : public PhysicsFixture {
public:
    void SetUp() override {
        PhysicsFixture::SetUp();
        Floor({20, 1, 600});
        car_ = Build("Car", {0, 1, -250}, [](Object& o) {
            AddBox(o, {1.8f, 0.6f, 4})->center = Vec3(0, 0.5f, 0);
            auto* rb = AddBody(o);
            rb->mass = 1000;
            rb->drag = 0.05f;
            o.AddComponent<CarController>();
        });
        body_ = car_->GetComponent<Rigidbody>();
        controller_ = car_->GetComponent<CarController>();
        Seconds(1);  // settles on its wheels
    }
    // Adding 0.5 rounds to the nearest step; a quotient of 149.9999 would otherwise be cut to 149
    // and lose one.
    void Seconds(double s) { Steps(int(s / Time::kFixedStep + 0.5)); }
    void Axis(const char* name, float value) {
        Input& in = engine().input();
        in.SetAxis(in.Axis(name), value);
    }
    float Speed() const { return glm::length(body_->velocity); }

    Object* car_ = nullptr;
    Rigidbody* body_ = nullptr;
    CarController* controller_ = nullptr;
};

TEST_F(CarTest, StandsOnItsWheels) {
    EXPECT_LT(Speed(), 0.05f);
    // The box's underside is 0.5 - 0.3 = 0.2 above the car's origin, so a car lying on it would
    // have its origin 0.2 below the road.
    EXPECT_NEAR(car_->position().y, 0.35f, 0.2f) << "held up by the springs, not lying on its box";
    // The remainder folds the angle around 0, so a tilt read as 359.5 counts as -0.5 and passes
    // like one of 0.5.
    EXPECT_NEAR(std::remainder(car_->eulerAngles().x, 360.0f), 0, 1) << "level";
}

struct DriveCase {
    const char* name;
    std::function<void(CarTest&)> drive;
    bool moves;
};

class DriveTest : public CarTest, public ::testing::WithParamInterface<DriveCase> {};

TEST_P(DriveTest, AcceleratesAlongTheRoadOnlyWhenDriven) {
    const float z = car_->position().z;
    // The input is set once and must hold for all the steps that follow.
    GetParam().drive(*this);
    Seconds(3);
    if (GetParam().moves) {
        EXPECT_GT(controller_->speed, 5);
        EXPECT_GT(car_->position().z, z + 8) << "forward is +z";
        EXPECT_NEAR(car_->position().x, 0, 0.5f) << "straight on";
    } else {
        EXPECT_LT(Speed(), 0.1f);
        EXPECT_NEAR(car_->position().z, z, 0.1f);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Inputs, DriveTest,
    ::testing::Values(
        DriveCase{"Throttle", [](CarTest& t) { t.controller_->SetInput(1, 0, 0); }, true},
        DriveCase{"KeyboardAxis", [](CarTest& t) { t.Axis("Vertical", 1); }, true},
        DriveCase{"KeyboardNotRead",
                  [](CarTest& t) {
                      // The axis is pushed just as in the case before; only this flag keeps the
                      // car standing.
                      t.controller_->useKeyboard = false;
                      t.Axis("Vertical", 1);
                  },
                  false},
        DriveCase{"SwitchedOff",
                  [](CarTest& t) {
                      // Throttle comes after switching off, so an input given to a disabled
                      // controller must not drive the car either.
                      t.controller_->SetEnabled(false);
                      t.controller_->SetInput(1, 0, 0);
                  },
                  false},
        DriveCase{"BrakeHeld", [](CarTest& t) { t.controller_->SetInput(1, 1, 0); }, false}),
    [](const auto& info) { return std::string(info.param.name); });

struct CoastCase {
    float drag;
    bool rests;
};

class CoastTest : public CarTest, public ::testing::WithParamInterface<CoastCase> {};

// Brought up to speed, then let go: a drag of 5 or 6 stops it within a few
// seconds, the driving drag of 0.05 lets it roll on.
TEST_P(CoastTest, TheBodysDragDecidesWhetherItRollsOn) {
    controller_->SetInput(1, 0, 0);
    Seconds(3);
    const float speed = Speed();
    ASSERT_GT(speed, 5);
    controller_->SetInput(0, 0, 0);
    // Drag changes only after the speed is measured, so every case speeds up under the same
    // driving drag.
    body_->drag = GetParam().drag;
    Seconds(3);
    // Rest is judged by a fixed speed, rolling on by a share of the speed at letting go, so the
    // check does not depend on how fast the car became.
    if (GetParam().rests)
        EXPECT_LT(Speed(), 0.05f);
    else
        EXPECT_GT(Speed(), 0.7f * speed);
}

INSTANTIATE_TEST_SUITE_P(Drags, CoastTest,
                         ::testing::Values(CoastCase{6, true}, CoastCase{5, true},
                                           CoastCase{0.05f, false}));

TEST_F(CarTest, SteeringRightTurnsTowardsPlusX) {
    // Half throttle, no brake and full steering to the right.
    controller_->SetInput(0.5f, 0, 1);
    Seconds(3);
    EXPECT_GT(car_->position().x, 2);
    float yaw = car_->eulerAngles().y;
    EXPECT_GT(yaw, 10);
    // A left turn read as 350 would pass the lower bound, so the upper one is needed to tell the
    // sides apart.
    EXPECT_LT(yaw, 180) << "turned right, not left";
}

}  // namespace hs::testing
