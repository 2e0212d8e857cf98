// The event system: which widget a press reaches (canvas order, panel group
// flags, images in front), when a button is clicked, slider drags and the
// touch controls answering the same queries as the keyboard.
#include <gtest/gtest.h>

#include <functional>

#include "engine_fixture.h"
#include "platform/core/registry.h"
#include "platform/input/touch_controls.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "platform/ui/event_system.h"
#include "platform/ui/image.h"
#include "platform/ui/panel_group.h"
#include "platform/ui/slider.h"

namespace hs::testing {

class ClickCounter : public Component {
    HS_COMPONENT(ClickCounter)
public:
    int clicks = 0;
    void Clicked() { ++clicks; }
};

HS_REGISTER(ClickCounter, Component) { c.op("Clicked", &ClickCounter::Clicked); }

class EventSystemTest : public EngineFixture {
protected:
    Object* MakeCanvas(const char* name, int order) {
        Object* o = world().CreateObject(name);
        o->AddComponent<Canvas>()->sortOrder = order;
        return o;
    }
    // A button filling `rect` whose clicks add to its own counter.
    Object* MakeButton(const char* name, Object* parent, Rect rect = {100, 100, 200, 80}) {
        Object* o = world().CreateObject(name, parent);
        Place(o, rect);
        auto* counter = o->AddComponent<ClickCounter>();
        Binding b;
        b.target = Ref<Component>(counter);
        b.op = counter->classInfo().FindOp("Clicked");
        o->AddComponent<Button>()->onClick.push_back(b);
        return o;
    }
    static void Place(Object* o, Rect rect) {
        auto* r = o->AddComponent<UiRect>();
        r->anchorMin = r->anchorMax = r->pivot = {0, 0};
        r->position = {rect.x, rect.y};
        r->size = {rect.w, rect.h};
    }
    void Click(Vec2 at) { Click(at, at); }
    void Click(Vec2 down, Vec2 up) {
        layout.Build(world(), 1280, 720);
        events.PointerDown(0, down, layout);
        events.PointerUp(0, up, layout);
    }
    static int Clicks(Object* button) { return button->GetComponent<ClickCounter>()->clicks; }

    UiLayout layout;
    EventSystem events;
};

TEST_F(EventSystemTest, APressReachesTheButtonOnlyWhenItMayBePressed) {
    struct Case {
        const char* name;
        std::function<void(Object* canvas, Object* button)> setup;
        bool clicked;
    };
    const Case cases[] = {
        {"plain button", [](Object*, Object*) {}, true},
        {"not interactable",
         [](Object*, Object* b) { b->GetComponent<Button>()->interactable = false; }, false},
        {"button disabled",
         [](Object*, Object* b) { b->GetComponent<Button>()->SetEnabled(false); }, false},
        {"panel group refuses input",
         [](Object* c, Object*) { c->AddComponent<PanelGroup>()->interactable = false; }, false},
        {"panel group switched off has no say",
         [](Object* c, Object*) {
             auto* g = c->AddComponent<PanelGroup>();
             g->interactable = false;
             g->SetEnabled(false);
         },
         true},
        {"canvas hidden", [](Object* c, Object*) { c->GetComponent<Canvas>()->SetEnabled(false); },
         false},
    };
    for (const Case& c : cases) {
        Object* canvas = MakeCanvas("Canvas", 0);
        Object* button = MakeButton("Button", canvas);
        c.setup(canvas, button);
        Click({150, 120});
        EXPECT_EQ(Clicks(button), c.clicked ? 1 : 0) << c.name;
        world().Destroy(canvas);
        Frames(1);
    }
}

TEST_F(EventSystemTest, TheTopMostWidgetTakesThePress) {
    Object* low = MakeCanvas("Low", 0);
    Object* high = MakeCanvas("High", 3);
    Object* under = MakeButton("Under", low);
    Object* over = MakeButton("Over", high);
    Click({150, 120});
    EXPECT_EQ(Clicks(over), 1);
    EXPECT_EQ(Clicks(under), 0);

    // A panel that lets raycasts through shows the button behind it.
    high->AddComponent<PanelGroup>()->blocksRaycasts = false;
    Click({150, 120});
    EXPECT_EQ(Clicks(under), 1);
    EXPECT_EQ(Clicks(over), 1);

    // An image in front of a button blocks it, even with nothing to press,
    // but only where it is drawn: up to its fill (an open eyelid is empty).
    Object* cover = world().CreateObject("Cover", low);
    Place(cover, {0, 0, 1280, 720});
    auto* image = cover->AddComponent<Image>();
    Click({150, 120});
    EXPECT_EQ(Clicks(under), 1);
    image->fill = 0.1f;  // drawn over x 0..128
    Click({150, 120});
    EXPECT_EQ(Clicks(under), 2);
    image->fill = 0;
    Click({110, 120});
    EXPECT_EQ(Clicks(under), 3);
}

TEST_F(EventSystemTest, AButtonIsClickedOnReleaseOverIt) {
    Object* canvas = MakeCanvas("Canvas", 0);
    Object* button = MakeButton("Button", canvas);
    Click({150, 120}, {900, 600});  // dragged off before letting go
    EXPECT_EQ(Clicks(button), 0);

    layout.Build(world(), 1280, 720);
    events.PointerDown(0, {150, 120}, layout);
    EXPECT_TRUE(events.IsHeld(*button));
    button->GetComponent<Button>()->interactable = false;  // refused while held
    events.PointerUp(0, {150, 120}, layout);
    EXPECT_EQ(Clicks(button), 0);
    EXPECT_FALSE(events.IsHeld(*button));
}

TEST_F(EventSystemTest, ASliderFollowsThePointer) {
    Object* canvas = MakeCanvas("Canvas", 0);
    Object* o = world().CreateObject("Slider", canvas);
    Place(o, {100, 100, 400, 40});
    auto* slider = o->AddComponent<Slider>();
    slider->minValue = 0;
    slider->maxValue = 10;
    layout.Build(world(), 1280, 720);
    events.PointerDown(0, {200, 120}, layout);
    EXPECT_FLOAT_EQ(slider->value, 2.5f);
    events.PointerMove(0, {900, 120}, layout);  // past the end: the maximum
    EXPECT_FLOAT_EQ(slider->value, 10);
    events.PointerUp(0, {900, 120}, layout);
    events.PointerMove(0, {100, 120}, layout);  // no longer held
    EXPECT_FLOAT_EQ(slider->value, 10);
}

// The knob at either end of the track hangs half over its edge; a press on
// that half grabs it.
TEST_F(EventSystemTest, ASliderKnobAtTheEndCanBeGrabbed) {
    Object* canvas = MakeCanvas("Canvas", 0);
    Object* o = world().CreateObject("Slider", canvas);
    Place(o, {100, 100, 400, 40});  // knob 36 across
    auto* slider = o->AddComponent<Slider>();
    struct Case {
        float value, x;  // the knob's end and a press on its outer half
    } cases[] = {{1, 515}, {0, 85}};
    for (const Case& c : cases) {
        slider->value = c.value;
        layout.Build(world(), 1280, 720);
        events.PointerDown(0, {c.x, 120}, layout);
        EXPECT_TRUE(events.IsHeld(*o)) << "press at x " << c.x;
        events.PointerMove(0, {300, 120}, layout);
        EXPECT_FLOAT_EQ(slider->value, 0.5f) << "dragged from x " << c.x;
        events.PointerUp(0, {300, 120}, layout);
    }
    events.PointerDown(0, {525, 120}, layout);  // beyond the knob
    EXPECT_FALSE(events.IsHeld(*o));
}

TEST_F(EventSystemTest, TouchControlsAnswerTheInputQueries) {
    Object* canvas = MakeCanvas("Canvas", 0);
    Object* stick = world().CreateObject("Joystick", canvas);
    Place(stick, {100, 100, 200, 200});  // centre (200, 200), radius 100
    stick->AddComponent<TouchJoystick>();
    Object* jump = world().CreateObject("Jump", canvas);
    Place(jump, {1000, 100, 120, 120});
    jump->AddComponent<TouchButton>()->button = "Jump";
    Frames(1);
    Input& in = engine().input();
    const Input::Id h = in.Axis("Horizontal"), v = in.Axis("Vertical"), j = in.Button("Jump");

    layout.Build(world(), 1280, 720);
    events.PointerDown(1, {250, 200}, layout);   // a finger on the stick, half right
    events.PointerDown(2, {1050, 150}, layout);  // another on the button
    Frames(1);
    EXPECT_FLOAT_EQ(in.GetAxis(h), 0.5f);
    EXPECT_FLOAT_EQ(in.GetAxis(v), 0);
    EXPECT_TRUE(in.GetButtonDown(j));
    events.PointerMove(1, {200, 500}, layout);  // far up: held at full tilt
    events.PointerUp(2, {1050, 150}, layout);
    Frames(1);
    EXPECT_FLOAT_EQ(in.GetAxis(v), 1);
    EXPECT_TRUE(in.GetButtonUp(j));
    events.CancelAll();  // focus lost: the stick springs back
    Frames(1);
    EXPECT_FLOAT_EQ(in.GetAxis(v), 0);
}

// The driving buttons: each pushes its axis while held, and two on one axis
// add up (left and right together steer straight) until they are let go or
// switched off.
TEST_F(EventSystemTest, AxisButtonsOnOneAxisAddUp) {
    Object* canvas = MakeCanvas("Canvas", 0);
    auto axisButton = [&](const char* name, Rect at, float value) {
        Object* o = world().CreateObject(name, canvas);
        Place(o, at);
        auto* b = o->AddComponent<TouchButton>();
        b->axis = "Horizontal";
        b->axisValue = value;
        return o;
    };
    Object* left = axisButton("Left", {100, 100, 120, 120}, -1);
    axisButton("Right", {300, 100, 120, 120}, 1);
    Frames(1);
    Input& in = engine().input();
    const Input::Id h = in.Axis("Horizontal");

    layout.Build(world(), 1280, 720);
    events.PointerDown(1, {150, 150}, layout);
    Frames(1);
    EXPECT_FLOAT_EQ(in.GetAxis(h), -1);
    events.PointerDown(2, {350, 150}, layout);
    Frames(1);
    EXPECT_FLOAT_EQ(in.GetAxis(h), 0);
    events.PointerUp(1, {150, 150}, layout);
    Frames(1);
    EXPECT_FLOAT_EQ(in.GetAxis(h), 1);
    events.PointerDown(1, {150, 150}, layout);
    left->SetActive(false);  // the driving controls hidden mid-press
    Frames(1);
    EXPECT_FLOAT_EQ(in.GetAxis(h), 1);
    events.PointerUp(2, {350, 150}, layout);
    Frames(1);
    EXPECT_FLOAT_EQ(in.GetAxis(h), 0);
    EXPECT_FALSE(in.GetButton(in.Button("Jump")));
}

}  // namespace hs::testing
