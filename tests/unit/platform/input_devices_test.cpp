// Input devices: the bindings file and its user override, the mixing of
// devices that answer the same names, the keyboard and mouse fed with SDL
// events, and the gamepad sticks' dead zone.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "engine_fixture.h"
#include "platform/input/bindings.h"
#include "platform/input/gamepad.h"
#include "platform/input/input_mixer.h"
#include "platform/input/keyboard_mouse.h"
#include "platform/input/touch_controls.h"

namespace hs::testing {

namespace {

const char* kControls = R"({
  "axes": {
    "Horizontal": {"positive": ["D", "Right"], "negative": ["A", "Left"], "gamepad": "leftx"},
    "Mouse X": {"mouse": "x", "sensitivity": 0.1}
  },
  "buttons": {"Jump": {"keys": ["Space"], "gamepad": ["a"]}, "Fire1": {"mouse": ["left"]}},
  "keys": {"Escape": {"keys": ["Escape", "Backspace"], "gamepad": ["back"]}}
})";

Bindings Parsed(const char* text) {
    std::string error;
    auto b = Bindings::Parse(nlohmann::json::parse(text), error);
    EXPECT_TRUE(b) << error;
    return b.value_or(Bindings{});
}

SDL_Event Key(SDL_Keycode k, bool down) {
    SDL_Event e{};
    e.type = down ? SDL_KEYDOWN : SDL_KEYUP;
    e.key.keysym.sym = k;
    return e;
}

}  // namespace

TEST(BindingsTest, RefusesWhatItCannotUseNamingTheEntry) {
    struct Case {
        const char* json;
        const char* error;
    };
    const Case cases[] = {
        {R"({"axes": {"Horizontal": {"positive": ["NoSuchKey"]}}})",
         "axes/Horizontal: unknown name \"NoSuchKey\""},
        {R"({"buttons": {"Jump": {"gamepad": ["z9"]}}})", "buttons/Jump: unknown name \"z9\""},
        {R"({"buttons": {"Jump": {"mouse": ["thumb"]}}})", "buttons/Jump: unknown name \"thumb\""},
        {R"({"axes": {"Mouse X": {"mouse": "z"}}})",
         "axes/Mouse X: \"mouse\" must be \"x\" or \"y\""},
        {R"({"axes": {"Horizontal": {"gamepad": "stick"}}})",
         "axes/Horizontal: \"gamepad\" must name"},
        {R"({"levers": {}})", "unknown section \"levers\""},
    };
    for (const Case& c : cases) {
        std::string error;
        EXPECT_FALSE(Bindings::Parse(nlohmann::json::parse(c.json), error)) << c.json;
        EXPECT_NE(error.find(c.error), std::string::npos) << error;
    }
}

class BindingsFileTest : public EngineFixture {};

TEST_F(BindingsFileTest, TheUserFileChangesTheShippedOneByName) {
    WriteAsset("shipped.json", kControls);
    WriteAsset("user.json", R"({"buttons": {"Jump": {"keys": ["J"]}, "Fire1": null}})");
    std::string error;
    auto b = Bindings::Load(dir_ / "assets" / "shipped.json", dir_ / "assets" / "user.json", error);
    ASSERT_TRUE(b) << error;
    EXPECT_EQ(error, "");
    ASSERT_EQ(b->buttons.size(), 1u);
    EXPECT_EQ(b->buttons[0].keys, std::vector<std::string>{"J"});
    EXPECT_EQ(b->buttons[0].gamepad, std::vector<std::string>{"a"});  // untouched members stay

    // A broken user file is reported and the shipped bindings are used.
    WriteAsset("user.json", R"({"buttons": {"Jump": {"keys": ["NoSuchKey"]}}})");
    b = Bindings::Load(dir_ / "assets" / "shipped.json", dir_ / "assets" / "user.json", error);
    ASSERT_TRUE(b);
    EXPECT_NE(error.find("is not used"), std::string::npos) << error;
    EXPECT_EQ(b->buttons.size(), 2u);
}

class DevicesTest : public EngineFixture {
protected:
    Input& in() { return engine().input(); }
    InputMixer& mixer() { return engine().service<InputMixer>(); }
};

TEST_F(DevicesTest, DevicesAddUpOnTheSameNames) {
    const Input::Id h = in().Axis("Horizontal"), jump = in().Button("Jump");
    mixer().SetAxis(InputMixer::kKeyboard, h, 1);
    mixer().SetAxis(InputMixer::kTouch, h, 0.5f);
    mixer().SetButton(InputMixer::kKeyboard, jump, true);
    mixer().SetButton(InputMixer::kGamepad, jump, true);
    Frames(1);
    EXPECT_FLOAT_EQ(in().GetAxis(h), 1);                    // kept within -1 and 1
    mixer().SetButton(InputMixer::kKeyboard, jump, false);  // still held by the pad
    mixer().SetAxis(InputMixer::kKeyboard, h, -1);
    Frames(1);
    EXPECT_TRUE(in().GetButton(jump));
    EXPECT_FALSE(in().GetButtonUp(jump));
    EXPECT_FLOAT_EQ(in().GetAxis(h), -0.5f);
    mixer().Release(InputMixer::kGamepad);
    Frames(1);
    EXPECT_TRUE(in().GetButtonUp(jump));
}

TEST_F(DevicesTest, TouchControlsWriteThroughTheMixerBesideTheOtherDevices) {
    const Input::Id jump = in().Button("Jump");
    auto* touch = world().CreateObject("Jump")->AddComponent<TouchButton>();
    mixer().SetButton(InputMixer::kKeyboard, jump, true);
    touch->PointerDown({0, 0}, {});
    touch->PointerUp();
    Frames(1);
    EXPECT_TRUE(in().GetButton(jump)) << "the key still holds it";
    mixer().SetButton(InputMixer::kKeyboard, jump, false);
    Frames(1);
    EXPECT_FALSE(in().GetButton(jump));
}

TEST_F(DevicesTest, KeysAndTheMouseAnswerTheirBindings) {
    Bindings b = Parsed(kControls);
    KeyboardMouse kb(mixer(), b);
    const Input::Id h = in().Axis("Horizontal"), mx = in().Axis("Mouse X"),
                    jump = in().Button("Jump"), fire = in().Button("Fire1"),
                    back = in().Key("Escape"), shift = in().Key("LeftShift");

    kb.Handle(Key(SDLK_d, true));
    kb.Handle(Key(SDLK_LSHIFT, true));
    Frames(1);
    EXPECT_FLOAT_EQ(in().GetAxis(h), 1);
    EXPECT_TRUE(in().GetKeyDown(shift));  // raw keys answer their own names
    kb.Handle(Key(SDLK_LEFT, true));      // both ways at once cancel out
    Frames(1);
    EXPECT_FLOAT_EQ(in().GetAxis(h), 0);

    // A tap between two frames still shows as a press and a release.
    kb.Handle(Key(SDLK_SPACE, true));
    kb.Handle(Key(SDLK_SPACE, false));
    Frames(1);
    EXPECT_TRUE(in().GetButtonDown(jump));
    EXPECT_TRUE(in().GetButtonUp(jump));

    // The back key: either bound key holds it until both are up.
    kb.Handle(Key(SDLK_ESCAPE, true));
    kb.Handle(Key(SDLK_BACKSPACE, true));
    kb.Handle(Key(SDLK_ESCAPE, false));
    Frames(1);
    EXPECT_TRUE(in().GetKey(back));

    SDL_Event click{};
    click.type = SDL_MOUSEBUTTONDOWN;
    click.button.button = SDL_BUTTON_LEFT;
    kb.Handle(click);
    SDL_Event move{};
    move.type = SDL_MOUSEMOTION;
    move.motion.xrel = 30;
    kb.Handle(move);
    kb.BeginFrame();
    Frames(1);
    EXPECT_TRUE(in().GetButton(fire));
    EXPECT_FLOAT_EQ(in().GetAxis(mx), 3);  // motion is not kept within -1 and 1
    kb.BeginFrame();                       // no motion since: back to rest
    Frames(1);
    EXPECT_FLOAT_EQ(in().GetAxis(mx), 0);

    kb.ReleaseAll();
    Frames(1);
    EXPECT_FALSE(in().GetButton(fire));
    EXPECT_FALSE(in().GetKey(back));
    EXPECT_FLOAT_EQ(in().GetAxis(h), 0);

    // Let go by ReleaseAll (an ad card came up) while still down: the key's
    // repeats are not a new press.
    SDL_Event repeat = Key(SDLK_ESCAPE, true);
    repeat.key.repeat = 1;
    kb.Handle(repeat);
    Frames(1);
    EXPECT_FALSE(in().GetKey(back));
}

TEST(GamepadTest, SticksHaveADeadZone) {
    struct Case {
        Sint16 raw;
        float value;
    };
    const Case cases[] = {{0, 0}, {3000, 0}, {-6000, 0}, {32767, 1}, {-32768, -1}, {19661, 0.5f}};
    for (const Case& c : cases) EXPECT_NEAR(Gamepads::StickValue(c.raw), c.value, 0.01f) << c.raw;
}

// What is held when a scene opens acts there only after a release and a new
// press; within one scene a hold stays a hold.
TEST_F(DevicesTest, AHoldDoesNotCarryIntoANewScene) {
    WriteAsset("scenes/Next.json", R"({"objects": []})");
    const Input::Id back = in().Key("Escape"), jump = in().Button("Jump");
    in().SetKey(back, true);
    in().SetButton(jump, true);
    Frames(1);
    ASSERT_TRUE(in().GetKeyDown(back));
    ASSERT_TRUE(engine().LoadSceneNow("Next"));
    Frames(3);
    EXPECT_FALSE(in().GetKey(back));
    EXPECT_FALSE(in().GetButton(jump));
    EXPECT_FALSE(in().GetButtonDown(jump));

    in().SetKey(back, false);  // the release of the old hold shows nothing
    Frames(1);
    EXPECT_FALSE(in().GetKeyUp(back));
    in().SetKey(back, true);  // a new press is this scene's
    Frames(1);
    EXPECT_TRUE(in().GetKeyDown(back));
    Frames(1);
    EXPECT_TRUE(in().GetKey(back));

    // Let go and pressed again between two frames: a press, still held.
    in().SetButton(jump, false);
    in().SetButton(jump, true);
    Frames(1);
    EXPECT_TRUE(in().GetButtonDown(jump));
    EXPECT_FALSE(in().GetButtonUp(jump));
    EXPECT_TRUE(in().GetButton(jump));
}

}  // namespace hs::testing
