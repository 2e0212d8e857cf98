// PlayerControl, the forward/back slider control: the walking flags and
// playback speed it sets on the current player's animation controller from
// its slider and the keys S and W, the run toggle, and stopControls.
#include "player/player_control.h"

#include <gtest/gtest.h>

#include <functional>

#include "platform/ui/slider.h"
#include "player_fixture.h"

namespace hs::testing {

// Checks which flags and what playback speed PlayerControl leaves on a player's animation
// controller. The fixture builds the player, then an object holding both the slider and the
// control, with the slider at its centre, where it changes nothing. A typical test presets the
// flags, moves the slider or presses a key, runs one frame and compares all three flags and the
// speed. Tables cover the slider and the key presses; single tests cover release, a walk that
// persists, stopControls, the run toggle and a player that is switched off.
class PlayerControlTest : public PlayerFixture {
public:
    void SetUp() override {
        PlayerFixture::SetUp();
        // Built first, because the control's callback below stores the player's pointer; the
        // animator is caught here for the tests to preset and read.
        player_ = Build("Father", {0, 0, 0}, [&](Object& o) { animator_ = AddAnimator(o); });
        Build("WalkSlider", {0, 0, 0}, [&](Object& o) {
            slider_ = o.AddComponent<Slider>();
            slider_->value = 0.5f;
            control_ = o.AddComponent<PlayerControl>();
            control_->CurrentPlayer = player_;
        });
        // Lets the first frame pass before a test presets anything, so that start-up work cannot
        // mix with the result.
        Frames(1);
    }
    // Flags and speed before the frame under test.
    void Before(bool walk, bool back, bool run, float speed) {
        animator_->SetBool("walk", walk);
        animator_->SetBool("back", back);
        animator_->SetBool("run", run);
        animator_->speed = speed;
    }
    // Compares all four values, so a change to a flag the test was not aimed at fails too.
    // Failures are reported at these lines; the row's name or the trace tells which case it was.
    void ExpectFlags(bool walk, bool back, bool run, float speed) {
        EXPECT_EQ(animator_->GetBool("walk"), walk);
        EXPECT_EQ(animator_->GetBool("back"), back);
        EXPECT_EQ(animator_->GetBool("run"), run);
        EXPECT_FLOAT_EQ(animator_->speed, speed);
    }

    Object* player_ = nullptr;
    Animator* animator_ = nullptr;
    Slider* slider_ = nullptr;
    PlayerControl* control_ = nullptr;
};

// One slider position with the state expected after a frame; runMode goes into GameManager::Run.
struct SliderCase {
    const char* name;
    float value;
    bool runMode;
    bool walk, back, run;
    float speed;
};

// Before each: walk and run on, back off, speed 0.3.
const SliderCase kSliderCases[] = {
    {"below_centre_walks_back", 0.2f, false, false, true, false, 0.3f},
    {"above_centre_walks_at_1", 0.8f, false, true, false, true, 1},
    {"above_centre_in_run_mode_walks_at_1_6", 0.8f, true, true, false, true, 1.6f},
    {"centre_leaves_everything", 0.5f, true, true, false, true, 0.3f},
};

// Adds the table's row to the common fixture, so SetUp has already run when the row is applied.
class PlayerControlSliderTest : public PlayerControlTest,
                                public ::testing::WithParamInterface<SliderCase> {};

TEST_P(PlayerControlSliderTest, SetsTheFlagsFromTheSlider) {
    const SliderCase& c = GetParam();
    GameManager::Run = c.runMode;
    slider_->value = c.value;
    // The preset is the opposite of what the below-centre row expects in all three flags, so each
    // of them has to be written. Above the centre "run" merely keeps its preset; run mode shows
    // only in the speed, 1.6 instead of 1.
    Before(true, false, true, 0.3f);
    Frames(1);
    ExpectFlags(c.walk, c.back, c.run, c.speed);
}

INSTANTIATE_TEST_SUITE_P(Values, PlayerControlSliderTest, ::testing::ValuesIn(kSliderCases),
                         [](const auto& info) { return std::string(info.param.name); });

// One key press with the flags expected after a frame.
struct KeyCase {
    const char* name;
    bool runMode;
    // Takes the fixture as an argument because the table is built before any test object exists;
    // the row can press its keys only once a test hands itself over.
    std::function<void(PlayerControlTest&)>
        keys;  // held before the frame (edges from the frame before)
    bool walk, back, run;
};

// Before each: back on and speed 0.3; the slider stays at its centre.
const KeyCase kKeyCases[] = {
    {"s_pressed_walks_back", false, [](PlayerControlTest& t) { t.Key("S", true); }, false, true,
     false},
    {"w_pressed_walks", false, [](PlayerControlTest& t) { t.Key("W", true); }, true, false, false},
    {"w_pressed_in_run_mode_runs", true, [](PlayerControlTest& t) { t.Key("W", true); }, false,
     false, true},
    {"s_and_w_in_one_frame_apply_s", true,
     [](PlayerControlTest& t) {
         // Both presses fall in the same frame. In run mode W alone would give "run", but the
         // result is that of S.
         t.Key("S", true);
         t.Key("W", true);
     },
     false, true, false},
};

class PlayerControlKeyTest : public PlayerControlTest,
                             public ::testing::WithParamInterface<KeyCase> {};

TEST_P(PlayerControlKeyTest, SetsTheFlagsFromTheKeysWithoutTouchingTheSpeed) {
    const KeyCase& c = GetParam();
    GameManager::Run = c.runMode;
    // "back" starts on so that the W rows show it being cleared, and 0.3 is neither of the speeds
    // the slider sets, so any write to the speed would show.
    Before(false, true, false, 0.3f);
    c.keys(*this);
    Frames(1);
    ExpectFlags(c.walk, c.back, c.run, 0.3f);
}

INSTANTIATE_TEST_SUITE_P(Keys, PlayerControlKeyTest, ::testing::ValuesIn(kKeyCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(PlayerControlTest, ReleasingSOrWStopsEverything) {
    for (const char* key : {"S", "W"}) {
        SCOPED_TRACE(key);
        Key(key, true);
        Frames(1);
        // Preset again after the press has been handled: if a held key acted on every frame, the
        // next three frames would change these flags.
        Before(true, true, true, 0.3f);
        Frames(3);  // held: nothing more happens
        ExpectFlags(true, true, true, 0.3f);
        // Release clears all three flags, including those the key itself never set, and leaves the
        // speed. It also leaves no key down for the second pass.
        Key(key, false);
        Frames(1);
        ExpectFlags(false, false, false, 0.3f);
    }
}

TEST_F(PlayerControlTest, AWalkSetAtTheCentreGoesOnUntilTheSliderMovesBack) {
    // At 0.8 the slider turns "walk" on at speed 1. Thirty frames at the centre change neither,
    // and 0.4 then swaps "walk" for "back" while the speed stays 1, since moving back sets none.
    slider_->value = 0.8f;
    Frames(1);
    slider_->value = 0.5f;
    Frames(30);
    ExpectFlags(true, false, false, 1);
    slider_->value = 0.4f;
    Frames(1);
    ExpectFlags(false, true, false, 1);
}

TEST_F(PlayerControlTest, StopControlsLeavesTheFlagsAlone) {
    PlayerControl::stopControls = true;
    // Slider and key both ask for "back" here, so the unchanged flags show that stopControls holds
    // off both inputs.
    slider_->value = 0.2f;
    Before(true, false, true, 0.3f);
    Key("S", true);
    Frames(1);
    ExpectFlags(true, false, true, 0.3f);
}

TEST_F(PlayerControlTest, RunFastTogglesTheRunMode) {
    // The flag is static and the test counts on it being false at the start; the second call shows
    // a toggle, not a plain switch-on.
    control_->RunFast();
    EXPECT_TRUE(GameManager::Run);
    control_->RunFast();
    EXPECT_FALSE(GameManager::Run);
}

// In the car the character is switched off; its controller still takes the flags.
TEST_F(PlayerControlTest, ReachesACharacterThatIsSwitchedOff) {
    // Only the player is switched off; the control sits on the slider's object and goes on getting
    // its frames.
    player_->SetActive(false);
    Key("S", true);
    Frames(1);
    EXPECT_TRUE(animator_->GetBool("back"));
}

}  // namespace hs::testing
