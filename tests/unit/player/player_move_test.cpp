// PlayerMove walking, strafing and jumping a character on the floor from
// the movement axes, in the character's own axes.
#include "player/player_move.h"

#include <gtest/gtest.h>

#include <glm/geometric.hpp>

#include "player_fixture.h"

namespace hs::testing {

class PlayerMoveTest : public PlayerFixture {
public:
    void SetUp() override {
        PlayerFixture::SetUp();
        Floor({100, 1, 100});
        walker_ = Character({0, 0.05f, 0}, [](Object& o) { o.AddComponent<PlayerMove>(); });
        move_ = walker_->GetComponent<PlayerMove>();
        Seconds(0.2);  // settles on the floor
    }
    // How far the character goes across the floor in `seconds`.
    Vec3 Travel(double seconds) {
        Vec3 from = walker_->position();
        Seconds(seconds);
        Vec3 d = walker_->position() - from;
        d.y = 0;
        return d;
    }

    Object* walker_ = nullptr;
    PlayerMove* move_ = nullptr;
};

struct WalkCase {
    const char* name;
    float yaw;  // the character's turn, degrees
    float h, v;
    Vec3 direction;  // of travel in world axes
};

class PlayerMoveWalkTest : public PlayerMoveTest, public ::testing::WithParamInterface<WalkCase> {};

TEST_P(PlayerMoveWalkTest, WalksAtSpeedInItsOwnAxes) {
    const WalkCase& c = GetParam();
    walker_->SetEulerAngles({0, c.yaw, 0});
    Axis("Horizontal", c.h);
    Axis("Vertical", c.v);
    Vec3 d = Travel(1);
    EXPECT_NEAR(glm::length(d), move_->speed, 0.15f);
    EXPECT_GT(glm::dot(glm::normalize(d), c.direction), 0.999f);
}

INSTANTIATE_TEST_SUITE_P(Inputs, PlayerMoveWalkTest,
                         ::testing::Values(WalkCase{"forward", 0, 0, 1, {0, 0, 1}},
                                           WalkCase{"back", 0, 0, -1, {0, 0, -1}},
                                           WalkCase{"strafe_right", 0, 1, 0, {1, 0, 0}},
                                           WalkCase{"strafe_left", 0, -1, 0, {-1, 0, 0}},
                                           WalkCase{"forward_turned_right", 90, 0, 1, {1, 0, 0}},
                                           WalkCase{
                                               "strafe_right_turned_round", 180, 1, 0, {-1, 0, 0}}),
                         [](const auto& info) { return std::string(info.param.name); });

// The input is not normalised: both axes at 1 move about √2 times as far.
TEST_F(PlayerMoveTest, ADiagonalMovesAboutOnePointFourOneTimesAsFarAsStraightOn) {
    Axis("Vertical", 1);
    float straight = glm::length(Travel(1));
    Axis("Horizontal", 1);
    float diagonal = glm::length(Travel(1));
    EXPECT_NEAR(diagonal / straight, 1.414f, 0.02f);
}

TEST_F(PlayerMoveTest, AHeldJumpLeavesTheGroundKeepsItsPaceAndJumpsAgainOnLanding) {
    Axis("Vertical", 1);
    Button("Jump", true);
    Frames(1);
    ASSERT_FALSE(move_->controller->isGrounded);
    Axis("Vertical", 0);  // let go in the air: it flies on as it took off
    float top = 0;
    int landings = 0;
    bool wasGrounded = false;
    const float z0 = walker_->position().z;
    for (int i = 0; i < 120; ++i) {  // 2 s: a jump at 8 m/s under 20 m/s² lasts 0.8 s
        Frames(1);
        top = std::max(top, walker_->position().y);
        bool grounded = move_->controller->isGrounded;
        if (grounded && !wasGrounded) ++landings;
        wasGrounded = grounded;
        if (i == 20) {
            EXPECT_NEAR(walker_->position().z - z0, 21 * kDt * move_->speed, 0.1f);
        }
    }
    EXPECT_NEAR(top, 8.0f * 8.0f / (2 * 20), 0.15f) << "v² / 2g";
    EXPECT_GE(landings, 2) << "the held button jumps again at every landing";
}

TEST_F(PlayerMoveTest, MovesByNothingAtGameSpeedZero) {
    engine().time().SetTimeScale(0);
    Axis("Vertical", 1);
    Button("Jump", true);
    const Vec3 at = walker_->position();
    Seconds(1);
    EXPECT_EQ(walker_->position(), at);
}

}  // namespace hs::testing
