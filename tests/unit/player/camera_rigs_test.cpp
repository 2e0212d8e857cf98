// The camera rigs: the drifting shot's dying speeds, the mouse-look rig's
// turn and ever-growing fall, the circling shot and the turntable.
#include <gtest/gtest.h>

#include <cmath>
#include <glm/geometric.hpp>

#include "platform/physics/physics_world.h"
#include "player/camera_movement.h"
#include "player/look_me.h"
#include "player/move_mouse.h"
#include "player/move_surface.h"
#include "player_fixture.h"

namespace hs::testing {

// Runs camera rigs for a set number of frames or seconds and compares the object's transform and
// the rig's public fields with figures worked out beforehand. The shared fixture supplies the two
// angle measures the tests judge by. The drift tests run one body over a table of six directions,
// reaching each direction's flag and speed through member pointers. The mouse-look tests have a
// fixture of their own that puts a character above a floor, and each sets its input or time scale
// before advancing the frames it measures.
class CameraRigTest : public PlayerFixture {
public:
    // Angle between the object's forward axis and the way to `target`, degrees.
    static float OffTarget(const Object& o, const Object& target) {
        // The two positions must differ: normalising a zero vector gives NaN, and every comparison
        // with NaN fails.
        Vec3 to = glm::normalize(target.position() - o.position());
        // Rounding can push the dot product of two unit vectors just past 1, where acos returns
        // NaN; the clamp keeps a perfectly aimed camera at 0 degrees.
        return glm::degrees(std::acos(std::clamp(glm::dot(o.forward(), to), -1.0f, 1.0f)));
    }
    // Brings the angle into -180 to 180, so 359.99 reads as -0.01 and a yaw near zero can be
    // compared with a plain tolerance.
    static float Yaw(const Object& o) { return std::remainder(o.eulerAngles().y, 360.0f); }
};

// One direction of drift. The member pointers let the same test body set and read a different flag
// and speed for each row.
struct DriftCase {
    const char* name;
    bool CameraMovement::*flag;
    float CameraMovement::*speed;
    Vec3 way;         // in the camera's own axes
    float perSquare;  // distance covered until the drift dies, per square of the starting speed
};

// A drift of starting speed s lasts s seconds (right) or 2s (the others) and
// covers s²/2 or s².
const DriftCase kDrifts[] = {
    {"right", &CameraMovement::right, &CameraMovement::rightValue, {1, 0, 0}, 0.5f},
    {"left", &CameraMovement::left, &CameraMovement::leftValue, {-1, 0, 0}, 1},
    {"up", &CameraMovement::up, &CameraMovement::upValue, {0, 1, 0}, 1},
    {"down", &CameraMovement::down, &CameraMovement::DownValue, {0, -1, 0}, 1},
    {"forward", &CameraMovement::forward, &CameraMovement::forwardValue, {0, 0, 1}, 1},
    {"back", &CameraMovement::back, &CameraMovement::backValue, {0, 0, -1}, 1},
};

// Not a whole number of frames' decrease, so the last one crosses zero.
constexpr float kStartSpeed = 2.005f;

class CameraDriftTest : public CameraRigTest, public ::testing::WithParamInterface<DriftCase> {};

TEST_P(CameraDriftTest, DriftsInItsOwnAxesUntilTheSpeedDiesAndFacesItsTarget) {
    const DriftCase& c = GetParam();
    Object* target = world().CreateObject("Target");
    target->SetPosition({0, 0, 1000});  // far ahead: the camera's axes stay the world's, nearly
    Object* cam = Build("Cam", {0, 0, 0}, [&](Object& o) {
        auto* rig = o.AddComponent<CameraMovement>();
        rig->Target = target;
        rig->*c.flag = true;
        rig->*c.speed = kStartSpeed;
    });
    auto* rig = cam->GetComponent<CameraMovement>();
    // The longest drift lasts twice 2.005, about 4 seconds, so 6 seconds covers all rows.
    Seconds(6);  // long after the drift died
    const float after = rig->*c.speed;
    EXPECT_LE(after, 0);
    EXPECT_GT(after, -0.02f) << "stops a frame's decrease below zero";
    // With a starting speed of 2.005 the square is about 4.02, so the camera should be 2.01 along
    // its way for "right" and 4.02 for the others. The tolerance takes in the frame steps and the
    // slow creep back.
    EXPECT_NEAR(glm::dot(cam->position(), c.way), c.perSquare * kStartSpeed * kStartSpeed, 0.05f);
    // Measured only after the drift has died, so the next second shows nothing but the leftover
    // negative speed.
    Vec3 before = cam->position();
    Seconds(1);
    EXPECT_FLOAT_EQ(rig->*c.speed, after) << "no longer lowered";
    EXPECT_LT(glm::dot(cam->position() - before, c.way), 0)
        << "creeps back at the small negative speed";
    EXPECT_LT(OffTarget(*cam, *target), 0.05f);
}

INSTANTIATE_TEST_SUITE_P(Directions, CameraDriftTest, ::testing::ValuesIn(kDrifts),
                         [](const auto& info) { return std::string(info.param.name); });

// Only the speeds are set here; the test relies on the direction flags being clear by default. The
// position is compared exactly, since not even a small step is allowed.
TEST_F(CameraRigTest, ADriftWhoseFlagIsClearNeitherMovesNorSlows) {
    Object* target = world().CreateObject("Target");
    target->SetPosition({5, 1, 5});
    Object* cam = Build("Cam", {0, 2, 0}, [&](Object& o) {
        auto* rig = o.AddComponent<CameraMovement>();
        rig->Target = target;
        rig->rightValue = 3;
        rig->upValue = 3;
    });
    Seconds(1);
    auto* rig = cam->GetComponent<CameraMovement>();
    EXPECT_FLOAT_EQ(rig->rightValue, 3);
    EXPECT_FLOAT_EQ(rig->upValue, 3);
    EXPECT_EQ(cam->position(), Vec3(0, 2, 0));
    EXPECT_LT(OffTarget(*cam, *target), 0.05f) << "it only faces its target";
}

TEST_F(CameraRigTest, LookMeCirclesItsTargetFacingIt) {
    Object* target = world().CreateObject("Target");
    Object* cam =
        Build("Cam", {0, 0, -10}, [&](Object& o) { o.AddComponent<LookMe>()->Target = target; });
    Seconds(3);
    // A step at right angles to the line of sight ends slightly outside the circle, so the
    // distance is held to a tolerance, not compared exactly.
    EXPECT_NEAR(glm::length(cam->position()), 10, 0.05f)
        << "sliding sideways keeps it about as far";
    // The distance alone would also suit a camera that stood still or went the other way round.
    EXPECT_GT(cam->position().x, 2.5f) << "went round to its right";
    Frames(1);
    EXPECT_LT(OffTarget(*cam, *target), 0.2f);
}

TEST_F(CameraRigTest, MoveSurfaceTurnsTwentyDegreesASecond) {
    Object* table = Build("Table", {0, 0, 0}, [](Object& o) { o.AddComponent<MoveSurface>(); });
    Seconds(2);
    EXPECT_NEAR(Yaw(*table), 40, 0.5f);
    // With the time scale at zero the yaw must stay at the 40 degrees reached in the first two
    // seconds, so the turn follows game time.
    engine().time().SetTimeScale(0);
    Seconds(1);
    EXPECT_NEAR(Yaw(*table), 40, 0.5f);
}

class MoveMouseTest : public CameraRigTest {
public:
    void SetUp() override {
        CameraRigTest::SetUp();
        Floor();
        // Starting 3 above the floor leaves room to fall, which the later tests need.
        rig_ = Character({0, 3, 0}, [](Object& o) {
                   o.AddComponent<MoveMouse>();
               })->GetComponent<MoveMouse>();
        Frames(1);
    }
    MoveMouse* rig_ = nullptr;
};

TEST_F(MoveMouseTest, TurnsByTheLookInputPerFrameNotPerSecond) {
    Axis("Mouse X", 1.5f);
    Axis("Mouse Y", 1);
    Frames(10);
    // Each unit of input turns 2 degrees a frame: 1.5 * 2 * 10 frames = 30. Pitch runs against its
    // axis, so 1 * 2 * 10 gives -20.
    EXPECT_FLOAT_EQ(rig_->yaw, 30);
    EXPECT_FLOAT_EQ(rig_->pitch, -20);
    EXPECT_NEAR(Yaw(rig_->object()), 30, 0.01f);
    EXPECT_NEAR(rig_->object().eulerAngles().x, 0, 0.01f) << "the pitch is kept, not applied";
}

TEST_F(MoveMouseTest, FallsToTheGroundWithAFallSpeedThatNeverResets) {
    const float g = engine().service<PhysicsWorld>().gravity().y;
    // Read after the frame run in SetUp, because the fall speed may already have changed by then.
    const float before = rig_->moveVector.y;
    Frames(120);
    EXPECT_TRUE(rig_->controller->isGrounded);
    // The whole of g is added each frame, not g times the frame's length: with g at -10, 120
    // frames would add -1200.
    EXPECT_NEAR(rig_->moveVector.y, before + 120 * g, 0.01f)
        << "one gravity step a frame, standing or not";
}

TEST_F(MoveMouseTest, AtGameSpeedZeroStillTurnsAndGathersFallButDoesNotMove) {
    engine().time().SetTimeScale(0);
    // Kept as a copy, so the later comparison is with the place before the frames ran.
    const Vec3 at = rig_->object().position();
    const float before = rig_->moveVector.y;
    Axis("Mouse X", 1);
    Frames(5);
    EXPECT_FLOAT_EQ(rig_->yaw, 10);
    EXPECT_LT(rig_->moveVector.y, before);
    EXPECT_EQ(rig_->object().position(), at);
}

TEST_F(MoveMouseTest, StopControlsHoldsTheTurnButNotTheFall) {
    PlayerControl::stopControls = true;
    Axis("Mouse X", 1);
    const float y = rig_->object().position().y;
    Frames(10);
    EXPECT_FLOAT_EQ(rig_->yaw, 0);
    EXPECT_LT(rig_->object().position().y, y);
}

}  // namespace hs::testing
