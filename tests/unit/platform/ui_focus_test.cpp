// Keyboard and gamepad focus: which button takes it first, how the arrows
// and Tab move it, what Return and the back key press, and when the keys are
// left to the game.
#include <gtest/gtest.h>

#include "engine_fixture.h"
#include "platform/core/registry.h"
#include "platform/input/touch_controls.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "platform/ui/slider.h"
#include "platform/ui/ui_focus.h"

namespace hs::testing {

class FocusProbe : public Component {
    HS_COMPONENT(FocusProbe)
public:
    int clicks = 0;
    void Clicked() { ++clicks; }
};

HS_REGISTER(FocusProbe, Component) { c.op("Clicked", &FocusProbe::Clicked); }

class UiFocusTest : public EngineFixture {
protected:
    using Nav = UiFocus::Nav;
    void SetUp() override {
        EngineFixture::SetUp();
        canvas = world().CreateObject("Canvas");
        canvas->AddComponent<Canvas>();
        // A row of three across the middle, and a close button below them.
        left = MakeButton("Left", {340, 320, 200, 80});
        middle = MakeButton("Middle", {540 + 20, 320, 160, 80});
        right = MakeButton("Right", {760, 320, 200, 80});
        close = MakeButton("Close", {560, 100, 160, 60});
        close->GetComponent<Button>()->back = true;
    }
    Object* MakeButton(const char* name, Rect rect) {
        Object* o = world().CreateObject(name, canvas);
        auto* r = o->AddComponent<UiRect>();
        r->anchorMin = r->anchorMax = r->pivot = {0, 0};
        r->position = {rect.x, rect.y};
        r->size = {rect.w, rect.h};
        auto* probe = o->AddComponent<FocusProbe>();
        Binding b;
        b.target = Ref<Component>(probe);
        b.op = probe->classInfo().FindOp("Clicked");
        o->AddComponent<Button>()->onClick.push_back(b);
        return o;
    }
    bool Go(Nav nav, bool stopped = false) {
        layout.Build(world(), 1280, 720);
        return focus.Handle(nav, layout, stopped);
    }
    const Object* Focused(bool stopped = false) {
        layout.Build(world(), 1280, 720);
        focus.Refresh(layout, stopped);
        return focus.focused();
    }
    static int Clicks(Object* o) { return o->GetComponent<FocusProbe>()->clicks; }

    Object *canvas = nullptr, *left = nullptr, *middle = nullptr, *right = nullptr,
           *close = nullptr;
    UiLayout layout;
    UiFocus focus;
};

TEST_F(UiFocusTest, ArrowsAndTabMoveItAndReturnPresses) {
    EXPECT_EQ(Focused(), middle);  // the one nearest the middle of the screen
    struct Step {
        Nav nav;
        Object** then;
    } steps[] = {
        {Nav::kRight, &right}, {Nav::kRight, &right},  // nothing further right
        {Nav::kDown, &close},  {Nav::kUp, &middle},   {Nav::kLeft, &left}, {Nav::kNext, &middle},
        {Nav::kNext, &right},  {Nav::kNext, &close},  {Nav::kNext, &left}, {Nav::kPrevious, &close},
    };
    for (const Step& s : steps) {
        EXPECT_TRUE(Go(s.nav));
        EXPECT_EQ(focus.focused(), *s.then) << int(s.nav);
    }
    EXPECT_TRUE(Go(Nav::kPress));
    EXPECT_EQ(Clicks(close), 1);
    EXPECT_EQ(Clicks(left) + Clicks(middle) + Clicks(right), 0);
}

TEST_F(UiFocusTest, AButtonMarkedToTakeItFirstDoesOverTheMiddleOne) {
    left->GetComponent<Button>()->focusFirst = true;
    EXPECT_EQ(Focused(), left);
    left->SetActive(false);  // gone: the middle one again
    EXPECT_EQ(Focused(), middle);
}

TEST_F(UiFocusTest, BackPressesTheCloseButtonWhereverTheFocusIs) {
    EXPECT_TRUE(Go(Nav::kBack));
    EXPECT_EQ(Clicks(close), 1);
    EXPECT_EQ(Clicks(middle), 0);
    close->SetActive(false);  // no close button: the back key is the game's
    EXPECT_FALSE(Go(Nav::kBack));
}

TEST_F(UiFocusTest, ALostFocusMovesOnAndPlayKeepsTheKeys) {
    Go(Nav::kRight);
    right->SetActive(false);
    EXPECT_EQ(Focused(), middle);

    // Touch controls on screen: the level is being played, and its keys walk
    // and jump, until a panel stops the game.
    Object* stick = world().CreateObject("Stick", canvas);
    auto* r = stick->AddComponent<UiRect>();
    r->anchorMin = r->anchorMax = r->pivot = {0, 0};
    r->position = {20, 20};
    stick->AddComponent<TouchJoystick>();
    EXPECT_EQ(Focused(), nullptr);
    EXPECT_FALSE(Go(Nav::kPress));
    EXPECT_EQ(Clicks(middle), 0);
    EXPECT_TRUE(Go(Nav::kPress, /*stopped=*/true));
    EXPECT_EQ(Clicks(middle), 1);
    EXPECT_TRUE(Go(Nav::kBack));  // a pop-up's close button answers the back key in play too
    EXPECT_EQ(Clicks(close), 1);
}

TEST_F(UiFocusTest, ASliderTakesFocusAndTheSideArrowsMoveIt) {
    // A volume slider above the row, and a whole-number one of a narrow range.
    Object* volume = world().CreateObject("Volume", canvas);
    auto* r = volume->AddComponent<UiRect>();
    r->anchorMin = r->anchorMax = r->pivot = {0, 0};
    r->position = {490, 500};
    r->size = {300, 36};
    auto* slider = volume->AddComponent<Slider>();
    slider->value = 0.5f;

    EXPECT_TRUE(Go(Nav::kUp));
    EXPECT_EQ(focus.focused(), volume);
    struct Step {
        Nav nav;
        float value;
    } steps[] = {{Nav::kRight, 0.6f}, {Nav::kLeft, 0.5f}, {Nav::kLeft, 0.4f}};
    for (const Step& s : steps) {
        EXPECT_TRUE(Go(s.nav));
        EXPECT_EQ(focus.focused(), volume);
        EXPECT_NEAR(slider->value, s.value, 1e-5f);
    }
    EXPECT_FALSE(Go(Nav::kPress));  // Return presses nothing on a slider
    EXPECT_EQ(Clicks(middle), 0);

    slider->wholeNumbers = true;
    slider->minValue = 0;
    slider->maxValue = 3;
    slider->value = 1;
    EXPECT_TRUE(Go(Nav::kRight));
    EXPECT_EQ(slider->value, 2);  // a tenth of the range rounds up to one
    EXPECT_TRUE(Go(Nav::kRight));
    EXPECT_TRUE(Go(Nav::kRight));
    EXPECT_EQ(slider->value, 3);  // held at its end

    EXPECT_TRUE(Go(Nav::kDown));  // up and down leave it
    EXPECT_EQ(focus.focused(), middle);
    slider->SetEnabled(false);
    EXPECT_TRUE(Go(Nav::kUp));  // a disabled slider is passed by
    EXPECT_EQ(focus.focused(), middle);
}

}  // namespace hs::testing
