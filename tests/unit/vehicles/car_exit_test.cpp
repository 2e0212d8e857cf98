// Where the father gets out: beside the driver's door on free ground, facing
// the car's way; the other door, behind and in front when that is blocked.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "../physics/physics_fixture.h"
#include "vehicles/car_exit.h"

namespace hs::testing {

namespace {

struct Block {
    Vec3 at, size;
};

struct ExitCase {
    std::string name;
    std::vector<Block> floors;  // the ground, each a box whose top is at y = 0
    std::vector<Block> walls;
    std::optional<Vec3> expected;  // the feet; none when every side is blocked
};

// The car faces +x (turned 90 degrees), so its driver's door, on its left,
// looks towards +z; the spots lie 1.6 m out to either side, 3.2 m off its ends.
const Block kWideFloor{{0, -0.5f, 0}, {30, 1, 30}};
const Block kWallLeft{{0, 1, 1.9f}, {6, 2, 0.4f}};
const Block kWallRight{{0, 1, -1.9f}, {6, 2, 0.4f}};
const Block kWallBehind{{-3.3f, 1, 0}, {0.4f, 2, 6}};
const Block kWallAhead{{3.3f, 1, 0}, {0.4f, 2, 6}};

const ExitCase kCases[] = {
    {"OpenGround", {kWideFloor}, {}, Vec3(0, 0, 1.6f)},
    {"WallAtTheDoor", {kWideFloor}, {kWallLeft}, Vec3(0, 0, -1.6f)},
    {"NoGroundAtTheDoor", {{{0, -0.5f, -4}, {30, 1, 8}}}, {}, Vec3(0, 0, -1.6f)},
    {"BothSidesBlocked", {kWideFloor}, {kWallLeft, kWallRight}, Vec3(-3.2f, 0, 0)},
    {"OnlyTheFrontFree", {kWideFloor}, {kWallLeft, kWallRight, kWallBehind}, Vec3(3.2f, 0, 0)},
    {"BoxedIn", {kWideFloor}, {kWallLeft, kWallRight, kWallBehind, kWallAhead}, std::nullopt},
};

}  // namespace

class CarExitTest : public PhysicsFixture, public ::testing::WithParamInterface<ExitCase> {};

TEST_P(CarExitTest, PicksTheFirstFreeSpot) {
    const ExitCase& c = GetParam();
    for (const Block& f : c.floors) Build("Floor", f.at, [&](Object& o) { AddBox(o, f.size); });
    for (const Block& w : c.walls) Build("Wall", w.at, [&](Object& o) { AddBox(o, w.size); });
    Object* car = Build("Car", {0, 0.35f, 0}, [&](Object& o) {
        o.SetEulerAngles({0, 90, 0});
        AddBox(o, {1.8f, 1.2f, 4});
    });
    // On the car's left: 1.6 m out towards +z, the car being turned.
    Object* door = Build(
        "DoorZone", {0, 1.35f, 1.6f},
        [&](Object& o) {
            AddBox(o, {1.4f, 2, 3}, true);
        },
        car);
    Steps(1);

    std::optional<CarExit> exit = FindCarExit(engine(), *car, *door);
    ASSERT_EQ(exit.has_value(), c.expected.has_value());
    if (!exit) return;
    EXPECT_NEAR(exit->position.x, c.expected->x, 1e-3);
    EXPECT_NEAR(exit->position.y, c.expected->y, 1e-3);
    EXPECT_NEAR(exit->position.z, c.expected->z, 1e-3);
    EXPECT_NEAR(EulerFromQuat(exit->rotation).y, 90, 1e-2);
}

INSTANTIATE_TEST_SUITE_P(Spots, CarExitTest, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return info.param.name; });

}  // namespace hs::testing
