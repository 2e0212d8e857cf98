// The character mover: standing, sliding along walls, steps and slopes, and a
// jump, driven frame by frame the way the game's movement code drives it.
#include <gtest/gtest.h>

#include <cmath>

#include "physics_fixture.h"
#include "platform/physics/character_controller.h"
#include "platform/physics/mesh_collider.h"

namespace hs::testing {

// Puts a capsule-like mover on a floor, with walls, steps or ramps where needed, and checks where
// repeated moves leave it and what contacts it reports. Each move follows one frame, and
// isGrounded and collisionFlags are read after the last move. Walk covers ordinary walking, while
// the jump and SimpleMove tests run their own loops because they handle falling differently. The
// obstacle cases build their scenery through the fixture's public helpers.
class CharacterControllerTest : public PhysicsFixture {
public:
    // A 2 m tall mover of radius 0.5 whose object stands at its feet.
    CharacterController* Character(const Vec3& feet) {
        return Build("Character", feet, [](Object& o) { o.AddComponent<CharacterController>(); })
            ->GetComponent<CharacterController>();
    }
    // Moves once per frame of 1/60 s, at `speed` across plus a small fall,
    // as walking code does on the ground.
    void Walk(CharacterController& c, const Vec3& speed, int frames) {
        for (int i = 0; i < frames; ++i) {
            Frames(1);
            // The fall does not build up: it stays at 9.81 / 60, about 0.16 m/s, or 2.7 mm a
            // frame. That is enough to keep the mover in touch with the ground, and the height in
            // `speed` is not used.
            c.Move(Vec3(speed.x, -9.81f * kDt, speed.z) * kDt);
        }
    }
    // A ramp rising along +x from x = 1 at `degrees`.
    const CollisionMesh* Ramp(float degrees) {
        // The ramp runs 6 m along x, so 30 degrees rises to about 3.46 m and 60 degrees to about
        // 10.39 m.
        float top = 6 * std::tan(glm::radians(degrees));
        // Both triangles are wound so that their right-handed normals point up, towards the mover;
        // keep the index order when changing the vertices.
        WriteAsset("physics/ramp.mesh.json", "{\"vertices\": [[1, 0, -3], [1, 0, 3], [7, " +
                                                 std::to_string(top) + ", -3], [7, " +
                                                 std::to_string(top) +
                                                 ", 3]], \"triangles\": [[0, 1, 2], [2, 1, 3]]}");
        std::string error;
        const CollisionMesh* mesh =
            AssetCache::Get().Load<CollisionMesh>("physics/ramp.mesh.json", error);
        EXPECT_NE(mesh, nullptr) << error;
        return mesh;
    }
    static constexpr float kDt = 1.0f / 60;
};

TEST_F(CharacterControllerTest, StandsOnTheFloorASkinAboveIt) {
    Floor();
    CharacterController* c = Character({0, 0.1f, 0});
    Walk(*c, {0, 0, 0}, 30);
    EXPECT_TRUE(c->isGrounded);
    EXPECT_EQ(c->collisionFlags, kCollidedBelow);
    EXPECT_NEAR(c->object().position().y, c->skinWidth, 0.01f);
}

TEST_F(CharacterControllerTest, WalkingIntoAWallSlidesAlongIt) {
    Floor();
    Build("Wall", {3, 2, 0}, [](Object& o) { AddBox(o, {1, 4, 40}); });  // its face at x = 2.5
    CharacterController* c = Character({0, 0.1f, 0});
    Walk(*c, {3, 0, 3}, 120);  // diagonally into it, for 2 s
    Vec3 p = c->object().position();
    EXPECT_LE(p.x, 2.5f - c->radius) << "stops at the wall";
    EXPECT_GE(p.x, 2.5f - c->radius - c->skinWidth - 0.01f) << "a skin away from it at most";
    // 3 m/s for 2 s is 6 m along z, so the wall may take only the x part of the walk.
    EXPECT_NEAR(p.z, 6, 0.1f) << "keeps the part of the walk along the wall";
    EXPECT_EQ(c->collisionFlags, kCollidedSides | kCollidedBelow);
    EXPECT_TRUE(c->isGrounded);
}

TEST_F(CharacterControllerTest, AJumpLeavesTheGroundAndGravityBringsItBack) {
    Floor();
    CharacterController* c = Character({0, 0.1f, 0});
    Walk(*c, {0, 0, 0}, 10);
    ASSERT_TRUE(c->isGrounded);

    const float jumpSpeed = 5, gravity = 9.81f;
    float vy = jumpSpeed;
    // Measured from y = 0 and not from the standing height, a difference of one skin that the
    // tolerance below has to take in.
    float peak = 0;
    int airborne = 0;
    for (int i = 0; i < 120; ++i) {
        Frames(1);
        vy -= gravity * kDt;
        c->Move({0, vy * kDt, 0});
        if (c->isGrounded) {
            // Without this reset the downward speed would go on growing while the mover stands.
            vy = 0;
            // Only a landing ends the loop; a grounded frame before take-off does not count as
            // one.
            if (airborne > 0) break;
        } else {
            ++airborne;
        }
        peak = std::max(peak, c->object().position().y);
    }
    // 25 / 19.62 is about 1.27 m, and the time in the air below is 10 / 9.81, about 1.02 s or 61
    // frames.
    EXPECT_NEAR(peak, jumpSpeed * jumpSpeed / (2 * gravity), 0.1f);
    EXPECT_NEAR(airborne * kDt, 2 * jumpSpeed / gravity, 0.05f)
        << "in the air for the time of the jump";
    EXPECT_TRUE(c->isGrounded) << "back on the ground";
    EXPECT_NEAR(c->object().position().y, c->skinWidth, 0.01f);
}

TEST_F(CharacterControllerTest, SimpleMoveFallsUnderGravityAndLands) {
    Floor();
    CharacterController* c = Character({0, 3, 0});
    // Falling 3 m takes about 0.78 s, so one second is enough to land. SimpleMove takes a speed
    // and not a step: 1 m/s over 60 frames gives the 1 m expected along x.
    for (int i = 0; i < 60; ++i) {
        Frames(1);
        c->SimpleMove({1, 5, 0});  // the upward part is ignored
    }
    EXPECT_TRUE(c->isGrounded);
    EXPECT_NEAR(c->object().position().y, c->skinWidth, 0.01f);
    EXPECT_NEAR(c->object().position().x, 1, 0.05f);
}

struct ObstacleCase {
    const char* name;
    // Builds the obstacle in front of a mover at the origin walking along +x.
    std::function<void(CharacterControllerTest&)> build;
    bool climbs;
};

class ObstacleTest : public CharacterControllerTest,
                     public ::testing::WithParamInterface<ObstacleCase> {};

TEST_P(ObstacleTest, ClimbsStepsAndSlopesWithinItsLimits) {
    Floor();
    GetParam().build(*this);
    CharacterController* c = Character({0, 0.1f, 0});
    // 150 frames at 2 m/s would carry it 5 m on open ground, well past the obstacles' near edge at
    // x = 1.
    Walk(*c, {2, 0, 0}, 150);
    Vec3 p = c->object().position();
    if (GetParam().climbs) {
        EXPECT_GT(p.x, 3.5f);
        // Just under the low step's 0.2 m, so standing on that step passes and staying on the
        // floor does not.
        EXPECT_GT(p.y, 0.15f) << "on top of it";
    } else {
        EXPECT_LT(p.x, 1.5f) << "held back";
        // Below the high step's top at 0.5 m, so it cannot have climbed it.
        EXPECT_LT(p.y, 0.35f);
    }
    EXPECT_TRUE(c->isGrounded);
}

Object* Step(CharacterControllerTest& t, float height) {
    // Centred at x = 4 and 6 m long, it begins at x = 1 like the ramp; raising it by half its
    // height puts its base at y = 0.
    return t.Build("Step", {4, height / 2, 0}, [&](Object& o) { t.AddBox(o, {6, height, 6}); });
}

Object* RampObject(CharacterControllerTest& t, float degrees) {
    const CollisionMesh* mesh = t.Ramp(degrees);
    // The ramp's vertices already hold its place in the scene, so the object stays at the origin.
    return t.Build("Ramp", {0, 0, 0},
                   [&](Object& o) { o.AddComponent<MeshCollider>()->mesh = mesh; });
}

INSTANTIATE_TEST_SUITE_P(
    Obstacles, ObstacleTest,
    ::testing::Values(ObstacleCase{"LowStep", [](auto& t) { Step(t, 0.2f); }, true},
                      ObstacleCase{"HighStep", [](auto& t) { Step(t, 0.5f); }, false},
                      ObstacleCase{"GentleSlope", [](auto& t) { RampObject(t, 30); }, true},
                      ObstacleCase{"SteepSlope", [](auto& t) { RampObject(t, 60); }, false}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace hs::testing
