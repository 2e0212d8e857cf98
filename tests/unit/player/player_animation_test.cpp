// PlayerAnimationC's choice of animation from the forward input, ground
// contact, sprint state and level, on an animation controller with flags and
// on a clip player.
#include <gtest/gtest.h>

#include "platform/anim/animation.h"
#include "player/player_animation_c.h"
#include "player/player_input_controller_c.h"
#include "player_fixture.h"

namespace hs::testing {

namespace {

// Puts a PlayerAnimationC on a character with a chosen level, ground contact, sprint state and
// forward input, then reads back what it did to the animation controller or the clip player. One
// table feeds two parameterised tests, so each input is checked in both modes. Rig builds the
// character and lets scene start pass; Frame then plays a single frame of input. Flags and speeds
// under test are preset between the two, so that scene start cannot disturb them. The remaining
// tests cover state carried across frames, game speed zero, the run speed applied at scene start
// and a direct call.
constexpr float kBefore =
    0.3f;  // the controller's speed before the frame: a row that sets none keeps it

// One input with the result expected in each mode. The name becomes part of the test's name, where
// GoogleTest takes only letters, digits and underscores, so 0.01 is written 0_01, and it must be
// unique.
struct ChoiceCase {
    const char* name;
    float v;
    bool onTheGround;
    bool sprint;
    int level;
    // Controller mode: flags after the frame ("walk" and "run" were on before it).
    bool walk, run, idle;
    float speed;
    // Clip mode: the clip faded to.
    const char* clip;
};

// Between 0.01 and 0.9 the character walks whatever the sprint state; both limits are excluded and
// count as standing. Above 0.9 sprint and level decide: sprinting sets "run" in levels 8 and 16,
// but in level 2 gives "walk" at speed 1.5. Below -0.01 the controller walks while the clip player
// idles. In the air all three flags end up off, yet the clip is still chosen from the input. The
// starting speed of 0.3 differs from both 1 and 1.5, so a speed that was set shows.
const ChoiceCase kCases[] = {
    {"half_forward_walks", 0.5f, true, false, 2, true, false, false, kBefore, "walk"},
    {"half_forward_walks_though_sprinting", 0.5f, true, true, 8, true, false, false, kBefore,
     "walk"},
    {"just_above_0_01_walks", 0.011f, true, false, 2, true, false, false, kBefore, "walk"},
    {"exactly_0_01_stands", 0.01f, true, false, 2, false, false, true, kBefore, "idle"},
    {"exactly_0_9_stands", 0.9f, true, true, 2, false, false, true, kBefore, "idle"},
    {"still_stands", 0, true, false, 2, false, false, true, kBefore, "idle"},
    {"sprint_level_8_runs", 1, true, true, 8, false, true, false, kBefore, "run"},
    {"sprint_level_16_runs", 1, true, true, 16, false, true, false, kBefore, "run"},
    {"sprint_other_level_walks_fast", 1, true, true, 2, true, false, false, 1.5f, "run"},
    {"full_forward_level_8_walks", 1, true, false, 8, true, false, false, kBefore, "walk"},
    {"full_forward_other_level_walks_at_1", 1, true, false, 9, true, false, false, 1, "walk"},
    {"backwards_walks_but_clips_stand", -0.5f, true, false, 2, true, false, false, kBefore, "idle"},
    {"exactly_minus_0_01_stands", -0.01f, true, false, 2, false, false, true, kBefore, "idle"},
    {"in_the_air_neither", 1, false, true, 2, false, false, false, kBefore, "run"},
};

}  // namespace

class PlayerAnimationTest : public PlayerFixture {
public:
    // A character on the floor (or 20 m above it) whose sprint state the test
    // sets: its PlayerInputControllerC is switched off.
    Object* Rig(bool controllerMode, bool onTheGround, int level) {
        Controller(level);
        Floor({100, 1, 100});
        // At 20 m up, the few small moves of a test cannot bring the character down to the floor.
        Object* o = Character({0, onTheGround ? 0 : 20.0f, 0}, [&](Object& o) {
            if (controllerMode) {
                AddAnimator(o);
            } else {
                auto* clips = o.AddComponent<Animation>();
                clips->clips = person_.get();
                clips->clip = "idle";
            }
            // Switched off so that its own update cannot overwrite the sprint value a test sets;
            // GetComponent still finds it, as Frame requires.
            o.AddComponent<PlayerInputControllerC>()->SetEnabled(false);
            auto* anim = o.AddComponent<PlayerAnimationC>();
            anim->b_Animator = controllerMode;
            anim->idle = "idle";
            anim->walk = "walk";
            anim->run = "run";
            anim->die = "die";
        });
        Frames(1);  // scene start
        return o;
    }
    // One frame at forward input `v`, the mover's ground contact found first.
    void Frame(Object& o, float v, bool sprint) {
        // The small downward move refreshes the controller's ground contact before the animation
        // reads it: on the floor it touches, 20 m up it does not. It has to come before the frame,
        // or the choice would rest on an older contact.
        o.GetComponent<PlayerInputControllerC>()->sprint = sprint;
        o.GetComponent<CharacterController>()->Move({0, -0.05f, 0});
        Axis("Vertical", v);
        Frames(1);
    }
};

class PlayerAnimationChoiceTest : public PlayerAnimationTest,
                                  public ::testing::WithParamInterface<ChoiceCase> {};

TEST_P(PlayerAnimationChoiceTest, ControllerMode) {
    const ChoiceCase& c = GetParam();
    Object* o = Rig(true, c.onTheGround, c.level);
    auto* a = o->GetComponent<Animator>();
    // Both flags start on, so a row expecting false shows that they were cleared, while "idle" is
    // left alone so that true shows it was set.
    a->SetBool("walk", true);
    a->SetBool("run", true);
    a->speed = kBefore;
    Frame(*o, c.v, c.sprint);
    EXPECT_EQ(a->GetBool("walk"), c.walk);
    EXPECT_EQ(a->GetBool("run"), c.run);
    EXPECT_EQ(a->GetBool("idle"), c.idle);
    EXPECT_FLOAT_EQ(a->speed, c.speed);
    // The raw input is recorded in every row, including those that stand or are in the air.
    EXPECT_FLOAT_EQ(o->GetComponent<PlayerAnimationC>()->moveVertical, c.v);
}

TEST_P(PlayerAnimationChoiceTest, ClipMode) {
    const ChoiceCase& c = GetParam();
    Object* o = Rig(false, c.onTheGround, c.level);
    Frame(*o, c.v, c.sprint);
    EXPECT_EQ(o->GetComponent<Animation>()->current(), c.clip);
}

INSTANTIATE_TEST_SUITE_P(Rows, PlayerAnimationChoiceTest, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(PlayerAnimationTest, IdleIsNeverClearedAndTheSpeedStaysUntilARowSetsIt) {
    Object* o = Rig(true, true, 2);
    auto* a = o->GetComponent<Animator>();
    Frame(*o, 1, true);  // sprint in an ordinary level: speed 1.5
    // Standing sets "idle" but no speed, so the 1.5 from the sprint stays.
    Frame(*o, 0, false);
    EXPECT_TRUE(a->GetBool("idle"));
    EXPECT_FLOAT_EQ(a->speed, 1.5f);
    // Half forward turns "walk" on without clearing "idle", so both flags are on together, still
    // at 1.5.
    Frame(*o, 0.5f, false);
    EXPECT_TRUE(a->GetBool("walk"));
    EXPECT_TRUE(a->GetBool("idle"));
    EXPECT_FLOAT_EQ(a->speed, 1.5f);
}

TEST_F(PlayerAnimationTest, ChangesNothingAtGameSpeedZero) {
    Object* o = Rig(true, true, 2);
    auto* a = o->GetComponent<Animator>();
    a->SetBool("walk", true);
    a->SetBool("run", true);
    // Stopped only after Rig, so scene start runs at normal speed. At that speed the same input,
    // zero on the ground, would clear "walk" and "run" and set "idle".
    engine().time().SetTimeScale(0);
    Frame(*o, 0, false);
    EXPECT_TRUE(a->GetBool("walk"));
    EXPECT_TRUE(a->GetBool("run"));
    EXPECT_FALSE(a->GetBool("idle"));
}

TEST_F(PlayerAnimationTest, AppliesTheRunSpeedAtSceneStartToTheControllerOrTheRunClip) {
    for (bool controllerMode : {true, false}) {
        SCOPED_TRACE(controllerMode ? "controller" : "clips");
        // The animated model is an object apart from the character and is reached only through
        // mainModel, so it has to exist before the character's callback stores it.
        Object* model = Build("Model", {0, 0, 0}, [&](Object& o) {
            if (controllerMode)
                AddAnimator(o);
            else
                o.AddComponent<Animation>()->clips = person_.get();
        });
        Character({0, 0, 0}, [&](Object& o) {
            o.AddComponent<PlayerInputControllerC>()->SetEnabled(false);
            auto* anim = o.AddComponent<PlayerAnimationC>();
            anim->b_Animator = controllerMode;
            anim->mainModel = model;
            anim->run = "run";
            anim->runMaxAnimationSpeed = 0.7f;
        });
        // The run speed is applied by this frame alone, with no input given.
        Frames(1);
        if (controllerMode)
            EXPECT_FLOAT_EQ(model->GetComponent<Animator>()->speed, 0.7f);
        else
            EXPECT_FLOAT_EQ(model->GetComponent<Animation>()->GetSpeed("run"), 0.7f);
    }
}

TEST_F(PlayerAnimationTest, AnimPlayLogsAndPlaysTheDieClip) {
    Object* o = Rig(false, true, 2);
    // No frame runs after the call, so both the log line and the clip must follow from the call
    // itself.
    o->GetComponent<PlayerAnimationC>()->AnimPlay();
    EXPECT_TRUE(Logged("kjas"));
    EXPECT_TRUE(o->GetComponent<Animation>()->isPlaying("die"));
}

}  // namespace hs::testing
