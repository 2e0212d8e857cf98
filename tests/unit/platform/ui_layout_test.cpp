// Interface layout: rectangles from anchors at any window size, the drawing
// order of canvases, opacity and raycast flags down the tree, and the
// automatic layout of widgets that have no rectangle.
#include <gtest/gtest.h>

#include "engine_fixture.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "platform/ui/image.h"
#include "platform/ui/label.h"
#include "platform/ui/panel_group.h"
#include "platform/ui/text_wrap.h"
#include "platform/ui/ui_layout.h"

namespace hs::testing {

namespace {

// The comparisons are strict, so rectangles that only share an edge do not overlap: one from x 0
// to 100 and one starting at 100 are apart. Both axes must overlap for the answer to be true.
bool Overlap(const Rect& a, const Rect& b) {
    return a.x < b.x + b.w && b.x < a.x + a.w && a.y < b.y + b.h && b.y < a.y + a.h;
}

}  // namespace

// The expected size is the anchors' share of the parent plus the size times the scale; the pivot
// is the point of the rectangle that is placed at the anchor plus the scaled position. With
// margins, the width is 1280 - 40 = 1240 and the left edge 640 - 620 = 20.
TEST(UiRectTest, PlacesByAnchorsPivotAndScale) {
    struct Case {
        const char* name;
        Vec2 anchorMin, anchorMax, pivot, position, size;
        float scale;
        Rect expected;
    };
    // The origin is at the bottom left and y grows upwards, which is why the top right corner case
    // ends at y = 720 - 10 - 50 = 660.
    const Rect parent{0, 0, 1280, 720};
    const Case cases[] = {
        {"centred box",
         {0.5f, 0.5f},
         {0.5f, 0.5f},
         {0.5f, 0.5f},
         {0, 0},
         {200, 100},
         1,
         {540, 310, 200, 100}},
        {"fills parent", {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0}, 1, {0, 0, 1280, 720}},
        {"stretch with margins",
         {0, 0},
         {1, 1},
         {0.5f, 0.5f},
         {0, 0},
         {-40, -40},
         1,
         {20, 20, 1240, 680}},
        {"top right corner",
         {1, 1},
         {1, 1},
         {1, 1},
         {-10, -10},
         {100, 50},
         1,
         {1170, 660, 100, 50}},
        {"bottom strip", {0, 0}, {1, 0}, {0.5f, 0}, {0, 0}, {0, 80}, 1, {0, 0, 1280, 80}},
        {"sizes and offsets scale",
         {0.5f, 0.5f},
         {0.5f, 0.5f},
         {0.5f, 0.5f},
         {10, 0},
         {200, 100},
         2,
         {460, 260, 400, 200}},
    };
    for (const Case& c : cases) {
        // Placing needs only the rectangle's own fields and the parent's area, so no world or
        // object is made here. In the last case the scale doubles the offset too: the centre is at
        // 640 + 20 = 660, and half of the width of 400 to its left is 460.
        UiRect r;
        r.anchorMin = c.anchorMin, r.anchorMax = c.anchorMax, r.pivot = c.pivot;
        r.position = c.position, r.size = c.size;
        Rect got = r.Place(parent, c.scale);
        EXPECT_FLOAT_EQ(got.x, c.expected.x) << c.name;
        EXPECT_FLOAT_EQ(got.y, c.expected.y) << c.name;
        EXPECT_FLOAT_EQ(got.w, c.expected.w) << c.name;
        EXPECT_FLOAT_EQ(got.h, c.expected.h) << c.name;
    }
}

TEST(TextWrapTest, BreaksAtSpacesNewlinesAndInsideLongWords) {
    auto measure = [](std::string_view t, float) { return float(t.size()); };  // one pixel a byte
    // "aaa bbb" is exactly 7 wide, so a line may fill the width completely. The space at the break
    // belongs to neither line.
    EXPECT_EQ(WrapText("aaa bbb ccc", 7, 1, measure), (std::vector<std::string>{"aaa bbb", "ccc"}));
    // A newline breaks the text even where the width has plenty of room.
    EXPECT_EQ(WrapText("one\ntwo", 100, 1, measure), (std::vector<std::string>{"one", "two"}));
    EXPECT_EQ(WrapText("abcdefghij", 4, 1, measure),
              (std::vector<std::string>{"abcd", "efgh", "ij"}));
    // Empty text still makes one line, an empty one, rather than none.
    EXPECT_EQ(WrapText("", 10, 1, measure), (std::vector<std::string>{""}));
}

class UiLayoutTest : public EngineFixture {
protected:
    // Gives the new object a Canvas with the given sort order and no rectangle; tests that want
    // one add a UiRect themselves.
    Object* CanvasObject(const char* name, int order) {
        Object* o = world().CreateObject(name);
        o->AddComponent<Canvas>()->sortOrder = order;
        return o;
    }
    Object* Child(const char* name, Object* parent) { return world().CreateObject(name, parent); }
    // A missing node fails the test but still yields a reference to an empty one, so the check
    // that asked for it can finish without reading through null.
    const UiNode& Node(const Object* o) {
        const UiNode* n = layout.Find(o);
        EXPECT_NE(n, nullptr);
        static const UiNode none;
        return n ? *n : none;
    }
    // The layout is worked out only here, so a test must call this again after changing objects
    // and before reading nodes.
    void Build(float w = 1280, float h = 720) { layout.Build(world(), w, h); }
    UiLayout layout;
};

TEST_F(UiLayoutTest, CanvasesDrawInSortOrderAndHiddenOnesAreLeftOut) {
    Object* top = CanvasObject("Top", 5);
    Object* bottom = CanvasObject("Bottom", -1);
    // Order 0 lies between the two visible canvases, so a hidden one left in by mistake would land
    // in the middle of the list.
    Object* off = CanvasObject("Off", 0);
    off->GetComponent<Canvas>()->SetEnabled(false);
    Object* inactive = CanvasObject("Inactive", 0);
    inactive->SetActive(false);
    Object* hiddenChild = Child("Hidden", top);
    hiddenChild->SetActive(false);
    Build();
    // Five objects exist, but the disabled canvas, the inactive canvas and the inactive child get
    // no node at all. The lowest sort order comes first.
    ASSERT_EQ(layout.nodes().size(), 2u);
    EXPECT_EQ(layout.nodes()[0].object, bottom);
    EXPECT_EQ(layout.nodes()[1].object, top);
    EXPECT_EQ(layout.Find(hiddenChild), nullptr);
}

TEST_F(UiLayoutTest, PanelGroupsMultiplyAlphaAndPassTheRaycastFlagDown) {
    Object* canvas = CanvasObject("Canvas", 0);
    Object* panel = Child("Panel", canvas);
    auto* group = panel->AddComponent<PanelGroup>();
    group->alpha = 0.5f;
    Object* inner = Child("Inner", panel);
    auto* innerGroup = inner->AddComponent<PanelGroup>();
    innerGroup->alpha = 0.5f;
    innerGroup->blocksRaycasts = false;
    // The leaf has no group of its own, so what it shows comes entirely from above: 0.5 * 0.5 =
    // 0.25.
    Object* leaf = Child("Leaf", inner);
    Build();
    EXPECT_FLOAT_EQ(Node(panel).alpha, 0.5f);
    EXPECT_FLOAT_EQ(Node(leaf).alpha, 0.25f);
    // The flag travels only downwards: the inner group turns it off for the leaf, while the panel
    // above keeps it.
    EXPECT_TRUE(Node(panel).raycast);
    EXPECT_FALSE(Node(leaf).raycast);

    innerGroup->SetEnabled(false);  // a disabled group has no say
    Build();
    EXPECT_FLOAT_EQ(Node(leaf).alpha, 0.5f);
    EXPECT_TRUE(Node(leaf).raycast);
}

TEST_F(UiLayoutTest, AuthoredRectanglesScaleWithTheWindow) {
    Object* canvas = CanvasObject("Canvas", 0);
    Object* box = Child("Box", canvas);
    auto* r = box->AddComponent<UiRect>();
    // Anchors and pivot all in the top right corner keep the box against that corner whatever the
    // window size.
    r->anchorMin = r->anchorMax = r->pivot = {1, 1};
    r->size = {100, 50};
    // The window is twice 1280 by 720, so the scale is 2: the box is 200 wide and starts at 2560 -
    // 200 = 2360.
    Build(2560, 1440);
    EXPECT_FLOAT_EQ(layout.scale(), 2);
    EXPECT_FLOAT_EQ(Node(box).rect.x, 2360);
    EXPECT_FLOAT_EQ(Node(box).rect.w, 200);
    // A window of another shape: the smaller fit decides.
    Build(1280, 1440);
    // The width fits at 1 and the height at 2; taking the larger would push things off the sides.
    EXPECT_FLOAT_EQ(layout.scale(), 1);
}

// A rectangle that asks to fit is shrunk, with everything in it, when the
// interface scale would push it off the screen; one that fits is left be.
TEST_F(UiLayoutTest, APanelThatFitsShrinksToTheScreen) {
    Object* canvas = CanvasObject("Canvas", 0);
    Object* box = Child("Box", canvas);
    auto* r = box->AddComponent<UiRect>();
    r->size = {680, 620};
    r->fit = true;
    Object* title = Child("Title", box);
    auto* t = title->AddComponent<UiRect>();
    // The title hangs from the top edge of the box, so it leaves the screen first if the box grows
    // without its contents following.
    t->anchorMin = t->anchorMax = {0.5f, 1};
    t->size = {600, 50};
    t->position = {0, -45};
    // At 1.5 the box would be 620 * 1.5 = 930 high, more than the 720 of the screen. It is held to
    // 720, and its contents take the scale 720 / 620, about 1.16, instead of 1.5.
    struct Case {
        float interfaceScale, boxHeight, titleScale;
    } cases[] = {{1, 620, 1}, {1.5f, 720, 720.0f / 620}};
    for (const Case& c : cases) {
        layout.Build(world(), 1280, 720, c.interfaceScale);
        EXPECT_FLOAT_EQ(Node(box).rect.h, c.boxHeight) << c.interfaceScale;
        // The bottom of the box and the top of the title are the two ends that could leave the
        // screen.
        EXPECT_GE(Node(box).rect.y, 0) << c.interfaceScale;
        EXPECT_LE(Node(title).rect.y + Node(title).rect.h, 720) << c.interfaceScale;
        EXPECT_NEAR(Node(title).scale, c.titleScale, 1e-4) << c.interfaceScale;
    }
}

// A button with a canvas of its own keeps to its rectangle; a canvas
// without one fills the screen.
TEST_F(UiLayoutTest, ACanvasWithARectangleKeepsToIt) {
    Object* whole = CanvasObject("Whole", 0);
    Object* button = CanvasObject("Button", 1);
    auto* r = button->AddComponent<UiRect>();
    r->anchorMin = r->anchorMax = r->pivot = {0, 0};
    r->position = {40, 60};
    r->size = {260, 80};
    Object* caption = Child("Caption", button);
    // At this size the scale is 2, so the button's position, width and height all come out
    // doubled, while the plain canvas takes the full 2560.
    Build(2560, 1440);
    EXPECT_FLOAT_EQ(Node(whole).rect.w, 2560);
    EXPECT_FLOAT_EQ(Node(button).rect.x, 80);
    EXPECT_FLOAT_EQ(Node(button).rect.y, 120);
    EXPECT_FLOAT_EQ(Node(button).rect.w, 520);
    EXPECT_FLOAT_EQ(Node(caption).rect.h, 160);  // filling its button, not the screen
}

TEST_F(UiLayoutTest, WidgetsWithoutRectanglesStackOrFill) {
    Object* canvas = CanvasObject("Canvas", 0);
    Object* background = Child("Background", canvas);
    background->AddComponent<Image>();
    Object* title = Child("Title", canvas);
    title->AddComponent<Label>()->text = "Hearthside";
    Object* play = Child("Play", canvas);
    play->AddComponent<Button>();
    // The caption is a child of the button, not of the canvas, so it is placed inside the button
    // and takes no row of its own.
    Child("Text", play)->AddComponent<Label>()->text = "Play";
    Object* exit = Child("Exit", canvas);
    exit->AddComponent<Button>();
    Build();
    const Rect screen{0, 0, 1280, 720};
    EXPECT_FLOAT_EQ(Node(background).rect.w, screen.w);  // a background image fills
    // The rows go down the screen in order, apart, centred.
    EXPECT_GT(Node(title).rect.y, Node(play).rect.y);
    // As y grows upwards, a row further down the screen has the smaller y.
    EXPECT_GT(Node(play).rect.y, Node(exit).rect.y);
    EXPECT_FALSE(Overlap(Node(title).rect, Node(play).rect));
    EXPECT_FALSE(Overlap(Node(play).rect, Node(exit).rect));
    EXPECT_FLOAT_EQ(Node(play).rect.Centre().x, 640);
    // A button's caption sits in the middle of the button.
    const Rect& caption = Node(play->Child(0)).rect;
    EXPECT_FLOAT_EQ(caption.Centre().y, Node(play).rect.Centre().y);
    // With the centres level, a caption whose bottom edge is inside the button has its top edge
    // inside as well.
    EXPECT_GE(caption.y, Node(play).rect.y);
}

TEST_F(UiLayoutTest, ManyWidgetsWithoutRectanglesFormAGridOnScreen) {
    Object* canvas = CanvasObject("Canvas", 0);
    std::vector<Object*> buttons;
    // Twenty is more than a single column is expected to hold. They share one name, so the checks
    // tell them apart by pointer.
    for (int i = 0; i < 20; ++i) {
        buttons.push_back(Child("Level", canvas));
        buttons.back()->AddComponent<Button>();
    }
    Build();
    for (size_t i = 0; i < buttons.size(); ++i) {
        const Rect& r = Node(buttons[i]).rect;
        EXPECT_GE(r.x, 0) << i;
        EXPECT_GE(r.y, 0) << i;
        EXPECT_LE(r.x + r.w, 1280) << i;
        EXPECT_LE(r.y + r.h, 720) << i;
        // Each button is compared only with those before it, which covers every pair once: 190 for
        // twenty buttons.
        for (size_t k = 0; k < i; ++k)
            EXPECT_FALSE(Overlap(r, Node(buttons[k]).rect)) << i << " and " << k;
    }
}

}  // namespace hs::testing
