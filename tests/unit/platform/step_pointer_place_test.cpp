// The step pointer's place: out at the edge inset on the marker's side,
// pulled in along its ray clear of the interface's widgets, and left out
// while a pop-up is up.
#include "platform/render/step_pointer_place.h"

#include <gtest/gtest.h>

#include <glm/glm.hpp>

#include "engine_fixture.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "platform/ui/card.h"
#include "platform/ui/image.h"

namespace hs::testing {

namespace {

// Checks where the step pointer is put on the screen, first from plain rectangles and then from a
// laid-out interface. The placement test gives a direction and obstacles and expects a spot on
// that ray, inside the edge inset and clear of each obstacle, or no spot at all. The layout test
// builds canvases and widgets and checks which of them count as obstacles and when a pop-up counts
// as open.
bool Overlap(const Rect& a, const Rect& b) {
    // Rectangles that only touch do not overlap: with one ending at x 10 and the other starting
    // there, 10 < 10 is false.
    return a.x < b.x + b.w && b.x < a.x + a.w && a.y < b.y + b.h && b.y < a.y + a.h;
}

}  // namespace

TEST(StepPointerPlaceTest, SitsOnTheRayClearOfWidgets) {
    struct Case {
        const char* name;
        Vec2 direction;
        std::vector<Rect> widgets;
        bool placed;
    };
    const float w = 1280, h = 720;
    // y counts upwards, so the pause button at 620 to 700 of 720 is near the top.
    const Rect pause{20, 620, 80, 80}, map{1060, 420, 200, 200}, clock{540, 640, 200, 60};
    // Covers the downward ray from y 300 to the bottom edge, leaving only the 60 units below the
    // centre at 360.
    const Rect bottomHalf{0, 0, 1280, 300};
    // Directions must have unit length, since the dot product below is expected to be 1.
    const Case cases[] = {
        {"nothing in the way", {1, 0}, {}, true},
        {"pause button in the top left", glm::normalize(Vec2{-1, 1}), {pause}, true},
        {"map at the top right", glm::normalize(Vec2{1, 0.5f}), {map, pause, clock}, true},
        {"clock straight up", {0, 1}, {clock}, true},
        {"a panel over the whole outer ray", {0, -1}, {bottomHalf}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto at = PointerPlace(c.direction, w, h, 1, c.widgets);
        ASSERT_EQ(at.has_value(), c.placed);
        if (!at) continue;
        const Vec2 out = *at - Vec2{w / 2, h / 2};
        // Still pointing the marker's way, and inside the edge inset.
        EXPECT_NEAR(glm::dot(glm::normalize(out), c.direction), 1, 1e-3f);
        EXPECT_GE(at->x, kPointerInset - 0.5f);
        EXPECT_LE(at->x, w - kPointerInset + 0.5f);
        EXPECT_GE(at->y, kPointerInset - 0.5f);
        EXPECT_LE(at->y, h - kPointerInset + 0.5f);
        // The badge is centred on the place, so it reaches kPointerBadge to each side.
        const Rect footprint{at->x - kPointerBadge, at->y - kPointerBadge, 2 * kPointerBadge,
                             2 * kPointerBadge};
        for (const Rect& widget : c.widgets) EXPECT_FALSE(Overlap(footprint, widget));
    }
    // With nothing in the way it goes right out to the inset edge.
    const auto right = PointerPlace({1, 0}, w, h, 1, {});
    ASSERT_TRUE(right);
    EXPECT_NEAR(right->x, w - kPointerInset, 0.5f);
}

class StepPointerLayoutTest : public EngineFixture {
protected:
    Object* Widget(const char* name, Object* parent, Vec2 anchor, Vec2 size) {
        Object* o = world().CreateObject(name, parent);
        auto* r = o->AddComponent<UiRect>();
        // With both anchors at one point the widget keeps its given size, and the equal pivot lays
        // its matching corner there.
        r->anchorMin = r->anchorMax = r->pivot = anchor;
        r->size = size;
        return o;
    }
    UiLayout layout;
};

TEST_F(StepPointerLayoutTest, WidgetsAreObstaclesAndABackdropMeansAPopup) {
    Object* play = world().CreateObject("PlayMode");
    play->AddComponent<Canvas>();
    Widget("PauseButton", play, {0, 1}, {80, 80})->AddComponent<Button>();
    Widget("Group", play, {0.5f, 0.5f}, {300, 300});  // a bare group draws nothing
    Object* popups = world().CreateObject("Popups");
    popups->AddComponent<Canvas>()->sortOrder = 10;
    Object* pause = world().CreateObject("Pause", popups);
    Object* backdrop = Widget("Backdrop", pause, {0, 0}, {0, 0});
    // Anchors at opposite corners with a size of zero stretch the backdrop over the whole area.
    backdrop->GetComponent<UiRect>()->anchorMax = {1, 1};
    backdrop->AddComponent<Image>();
    backdrop->AddComponent<Card>();

    pause->SetActive(false);
    // Both queries read the layout, so it has to be built again after each change to the objects.
    layout.Build(world(), 1280, 720);
    EXPECT_FALSE(PopupOpen(layout));
    const std::vector<Rect> obstacles = PointerObstacles(layout);
    ASSERT_EQ(obstacles.size(), 1u);
    EXPECT_FLOAT_EQ(obstacles[0].x, 0);
    // The button hangs from the top edge: 720 - 80 = 640.
    EXPECT_FLOAT_EQ(obstacles[0].y, 640);

    pause->SetActive(true);
    layout.Build(world(), 1280, 720);
    EXPECT_TRUE(PopupOpen(layout));
    EXPECT_EQ(PointerObstacles(layout).size(), 1u);  // the whole-screen tint is not one
}

}  // namespace hs::testing
