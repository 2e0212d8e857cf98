// PlayerInputControllerC's sprint state machine: what starts a sprint, what
// ends it, and the speed it gives PlayerMove on the way.
#include <gtest/gtest.h>

#include <vector>

#include "player/player_input_controller_c.h"
#include "player/player_move.h"
#include "player_fixture.h"

namespace hs::testing {

namespace {

// One frame of input: the forward axis and what is held ("Sprint", "Fire1",
// the left Shift key). Edges come from the frame before.
struct Held {
    float v;
    bool sprint = false;
    bool fire = false;
    bool shift = false;
};

struct SprintCase {
    const char* name;
    bool onTheGround;
    std::vector<Held> frames;
    bool sprinting;  // after the last frame
    float speed;     // PlayerMove's
};

// Distinct speeds, so the expectations tell who set which: PlayerMove starts
// at 6, walkSpeed is 4, sprintSpeed 10.
constexpr float kStart = 6, kWalk = 4, kSprint = 10;

const SprintCase kCases[] = {
    {"press_at_full_forward_starts_speed_next_frame", true, {{1, true}}, true, kStart},
    {"sprint_speed_from_the_frame_after", true, {{1, true}, {1, true}}, true, kSprint},
    {"press_at_exactly_0_9_does_not_start", true, {{0.9f, true}}, false, kStart},
    {"press_in_the_air_does_not_start", false, {{1, true}}, false, kStart},
    {"held_from_before_full_forward_does_not_start",
     true,
     {{0.5f, true}, {1, true}},
     false,
     kStart},
    {"release_ends_at_once", true, {{1, true}, {1, true}, {1, false}}, false, kWalk},
    {"stick_below_0_02_ends", true, {{1, true}, {1, true}, {0.01f, true}}, false, kWalk},
    {"stick_at_0_02_goes_on", true, {{1, true}, {1, true}, {0.02f, true}}, true, kSprint},
    {"stick_at_half_goes_on", true, {{1, true}, {1, true}, {0.5f, true}}, true, kSprint},
    {"fire_pressed_ends", true, {{1, true}, {1, true}, {1, true, true}}, false, kWalk},
    {"left_shift_released_ends",
     true,
     {{1, true, false, true}, {1, true, false, true}, {1, true, false, false}},
     false,
     kWalk},
};

}  // namespace

class SprintTest : public PlayerFixture, public ::testing::WithParamInterface<SprintCase> {};

TEST_P(SprintTest, FollowsTheInput) {
    const SprintCase& c = GetParam();
    Floor({400, 1, 400});
    Object* walker = Character({0, c.onTheGround ? 0.05f : 20.0f, 0}, [](Object& o) {
        o.AddComponent<PlayerMove>();
        auto* in = o.AddComponent<PlayerInputControllerC>();
        in->walkSpeed = kWalk;
        in->sprintSpeed = kSprint;
    });
    Frames(12, kDt);  // on the ground it settles; in the air it is still falling
    auto* sprint = walker->GetComponent<PlayerInputControllerC>();
    for (const Held& f : c.frames) {
        Axis("Vertical", f.v);
        Button("Sprint", f.sprint);
        Button("Fire1", f.fire);
        Key("LeftShift", f.shift);
        Frames(1, kDt);
        EXPECT_FLOAT_EQ(sprint->moveVertical, f.v);
    }
    EXPECT_EQ(sprint->sprint, c.sprinting);
    EXPECT_FLOAT_EQ(walker->GetComponent<PlayerMove>()->speed, c.speed);
}

INSTANTIATE_TEST_SUITE_P(Transitions, SprintTest, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace hs::testing
