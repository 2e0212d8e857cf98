// PlayerRotate, the turning slider control: the turn it gives the current
// player, and the slider re-centring when the pointer lets go of it.
#include "player/player_rotate.h"

#include <gtest/gtest.h>

#include <cmath>

#include "platform/ui/canvas.h"
#include "platform/ui/event_system.h"
#include "platform/ui/slider.h"
#include "platform/ui/ui_layout.h"
#include "platform/ui/ui_rect.h"
#include "player_fixture.h"

namespace hs::testing {

// Puts a turning slider on a canvas next to a bare player object, with the slider's release wired
// to PlayerRotate, so a test can set the value directly or go through pointer events.
class PlayerRotateTest : public PlayerFixture {
public:
    void SetUp() override {
        PlayerFixture::SetUp();
        player_ = world().CreateObject("Father");
        Object* canvas = world().CreateObject("Walking");
        canvas->AddComponent<Canvas>();
        Build(
            "TurnSlider", {0, 0, 0},
            [&](Object& o) {
                auto* rect = o.AddComponent<UiRect>();
                // With anchors and pivot at zero, the slider covers x 100 to 500 and y 100 to 140,
                // which the pointer test relies on.
                rect->anchorMin = rect->anchorMax = rect->pivot = {0, 0};
                rect->position = {100, 100};
                rect->size = {400, 40};
                slider_ = o.AddComponent<Slider>();
                slider_->value = 0.5f;
                rotate_ = o.AddComponent<PlayerRotate>();
                rotate_->CurrentPlayer = player_;
                Binding centre;
                // The release binding needs rotate_ to exist already, both as its target and for
                // looking up the op by name.
                centre.target = Ref<Component>(rotate_);
                centre.op = rotate_->classInfo().FindOp("abc");
                slider_->onRelease.push_back(centre);
            },
            canvas);
        Frames(1);
    }
    // The turn about the vertical, in (-180, 180], as a scene would show it.
    float Yaw() const { return std::remainder(player_->eulerAngles().y, 360.0f); }

    Object* player_ = nullptr;
    Slider* slider_ = nullptr;
    PlayerRotate* rotate_ = nullptr;
};

// Only the side of the centre counts: 0.2 and 0.9 lie 0.3 and 0.4 away, yet both turn at 50
// degrees a second. The tolerance of 0.5 is below one frame's turn, 50 / 60 or about 0.83 degrees.
TEST_F(PlayerRotateTest, TurnsFiftyDegreesASecondAwayFromTheCentre) {
    struct Case {
        float value;
        float yawAfterASecond;
    } const cases[] = {{0.2f, -50}, {0.5f, 0}, {0.9f, 50}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.value);
        // The rows share one player, so each must start from zero or it would add to the turn
        // before it.
        player_->SetEulerAngles({0, 0, 0});
        slider_->value = c.value;
        Seconds(1);
        EXPECT_NEAR(Yaw(), c.yawAfterASecond, 0.5f);
    }
}

TEST_F(PlayerRotateTest, LettingGoOfTheSliderCentresItAndStopsTheTurn) {
    UiLayout layout;
    EventSystem events;
    layout.Build(world(), 1280, 720);
    events.PointerDown(0, {150, 120}, layout);  // an eighth of the way along
    // (150 - 100) / 400 = 0.125, left of the centre, hence the negative turn below.
    EXPECT_FLOAT_EQ(slider_->value, 0.125f);
    Seconds(1);
    EXPECT_NEAR(Yaw(), -50, 0.5f);
    events.PointerUp(0, {150, 120}, layout);
    EXPECT_FLOAT_EQ(slider_->value, 0.5f);
    Seconds(1);
    // A turn that went on after the release would have reached about -100 by now.
    EXPECT_NEAR(Yaw(), -50, 0.5f);
}

}  // namespace hs::testing
