// The interface's motion: buttons going down and up, panels fading in after
// a scene's first frame, and coin counters counting up without touching the
// label's own text.
#include <gtest/gtest.h>

#include "engine_fixture.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "platform/ui/event_system.h"
#include "platform/ui/label.h"
#include "platform/ui/skin.h"
#include "platform/ui/ui_motion.h"

namespace hs::testing {

class UiMotionTest : public EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        canvas = world().CreateObject("Canvas");
        canvas->AddComponent<Canvas>();
        button = world().CreateObject("OkButton", canvas);
        auto* r = button->AddComponent<UiRect>();
        r->position = {0, 0};
        button->AddComponent<Button>();
    }
    // Lays out the screen and moves the motion on by `seconds` in steps of 1/60 s.
    void Run(float seconds, bool newScene = false) {
        for (float t = 0; t < seconds - 1e-4f; t += 1.0f / 60) {
            layout.Build(world(), 1280, 720);
            motion.Update(layout, events, 1.0f / 60, newScene);
            newScene = false;
        }
    }
    Vec2 ButtonCentre() {
        layout.Build(world(), 1280, 720);
        return layout.Find(button)->rect.Centre();
    }

    Object* canvas = nullptr;
    Object* button = nullptr;
    UiLayout layout;
    EventSystem events;
    UiMotion motion;
};

TEST_F(UiMotionTest, AHeldButtonGoesDownOverThePressTimeAndComesBackUp) {
    Run(0.1f, true);
    events.PointerDown(0, ButtonCentre(), layout);
    Run(skin::kPressSeconds / 2);
    EXPECT_GT(motion.Press(*button), 0.2f);
    EXPECT_LT(motion.Press(*button), 0.8f);
    Run(skin::kPressSeconds);
    EXPECT_FLOAT_EQ(motion.Press(*button), 1);
    events.PointerUp(0, ButtonCentre(), layout);
    Run(skin::kPressSeconds + 0.02f);
    EXPECT_FLOAT_EQ(motion.Press(*button), 0);
}

TEST_F(UiMotionTest, PanelsOfTheFirstFrameShowAtOnceLaterOnesFadeIn) {
    Object* popup = world().CreateObject("Popup", canvas);
    popup->SetActive(false);
    Object* text = world().CreateObject("Text", popup);
    text->AddComponent<Label>()->text = "Hello";
    Run(0.1f, true);
    EXPECT_FLOAT_EQ(motion.Appear(*button), 1);

    popup->SetActive(true);
    Run(1.0f / 60);
    // The panel's children follow it in.
    EXPECT_LT(motion.Appear(*text), 0.2f);
    Run(skin::kPanelSeconds);
    EXPECT_FLOAT_EQ(motion.Appear(*text), 1);

    // Shown again after being hidden, it fades in again.
    popup->SetActive(false);
    Run(1.0f / 60);
    popup->SetActive(true);
    Run(1.0f / 60);
    EXPECT_LT(motion.Appear(*popup), 0.2f);
}

TEST_F(UiMotionTest, ACoinCounterCountsUpToALargerSumAndDropsAtOnceToASmallerOne) {
    Object* amount = world().CreateObject("Amount", canvas);
    auto* label = amount->AddComponent<Label>();
    label->text = "100";
    label->icon = "coins";
    label->countsUp = true;
    Run(0.1f, true);
    EXPECT_EQ(motion.Shown(*label), "100");

    label->text = "600";
    Run(skin::kCountSeconds / 3);
    const int midway = std::stoi(motion.Shown(*label));
    EXPECT_GT(midway, 100);
    EXPECT_LT(midway, 600);
    EXPECT_EQ(label->text, "600");  // the label itself says the sum at once
    Run(skin::kCountSeconds);
    EXPECT_EQ(motion.Shown(*label), "600");

    label->text = "50";
    Run(1.0f / 60);
    EXPECT_EQ(motion.Shown(*label), "50");

    // A price beside the same icon is just a text.
    label->countsUp = false;
    EXPECT_FALSE(UiMotion::IsCounter(*label));
}

TEST(SkinTest, CaptionsPickTheirIconAndColour) {
    struct Case {
        const char* caption;
        const char* icon;
        Vec3 colour;
    };
    const Case cases[] = {
        {"Play", "play", skin::kGo},        {"Next level", "next", skin::kGo},
        {"Back", "back", skin::kQuiet},     {"RESET", "restart", skin::kDanger},
        {"Pause", "pause", skin::kPrimary}, {"More Games", "", skin::kPrimary},
        {"", "", skin::kPrimary},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.caption);
        const skin::ButtonStyle style = skin::StyleFor(c.caption);
        EXPECT_EQ(style.icon, c.icon);
        EXPECT_EQ(style.colour, c.colour);
        if (*c.icon) {
            EXPECT_TRUE(skin::Icon(style.icon).has_value());
        }
    }
}

}  // namespace hs::testing
