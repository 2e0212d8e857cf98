// The interface on phone and tablet screens: every canvas of every scene,
// as it opens, with its hidden controls shown together and with each of its
// hidden panels shown in turn (over the rest), laid out at the screen sizes the game is played on.
// Every widget shown must lie on the screen: panels inside it, controls and texts inside its safe
// margins too. Buttons and touch controls must be at least 48 dp on each side (device pixels at the
// interface scale), and no control or text may lie over another control or text shown with it (a
// text inside a button is the button's own). Failures name the widget by path, with the screen
// size.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include <fmt/format.h>

#include "platform/core/engine.h"
#include "platform/core/log.h"
#include "platform/core/object.h"
#include "platform/core/world.h"
#include "platform/input/touch_controls.h"
#include "platform/store/prefs_store.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "platform/ui/image.h"
#include "platform/ui/label.h"
#include "platform/ui/skin.h"
#include "platform/ui/slider.h"
#include "platform/ui/ui_layout.h"
#include "shown.h"

namespace hs::testing {
namespace {

constexpr float kMinButton = 48;  // dp
constexpr float kSafeMargin = 8;  // dp kept clear at every edge (rounded corners, notches)

struct Screen {
    int width, height;
};
constexpr Screen kScreens[] = {{1280, 720}, {2400, 1080}, {2340, 1080}, {2048, 1536}};

const Object* CanvasOf(const Object& o) {
    for (const Object* p = &o; p; p = p->parent())
        if (p->GetComponent<Canvas>()) return p;
    return nullptr;
}

bool Overlap(const Rect& a, const Rect& b) {
    const float w = std::min(a.x + a.w, b.x + b.w) - std::max(a.x, b.x);
    const float h = std::min(a.y + a.h, b.y + b.h) - std::max(a.y, b.y);
    return w > 1 && h > 1;
}

bool Under(const Object& o, const Object& root) {
    for (const Object* p = &o; p; p = p->parent())
        if (p == &root) return true;
    return false;
}

const Object* ButtonAbove(const Object& o) {
    for (const Object* p = &o; p; p = p->parent())
        if (auto* b = p->GetComponent<Button>(); b && b->enabled()) return p;
    return nullptr;
}

// A widget as the test sees it: what it is, and the part of the screen it takes.
struct Widget {
    enum Kind { Control, Text, Panel } kind;
    const Object* object;
    Rect rect;  // a text's: the box its lines fill, centred in its rectangle
};

// The box a label's text fills: its wrapped lines, centred in the label's
// rectangle as the painter draws them (the icon before a one-line text too).
Rect TextBox(const Label& label, const Rect& r, float s) {
    const float px = label.fontSize * s;
    // A label still empty (a line the game writes later) holds a short text.
    const std::string text = label.text.empty() ? "Some words" : label.text;
    const auto lines = WrapText(text, r.w, px, ApproximateTextWidth);
    float w = 0;
    for (const std::string& line : lines) w = std::max(w, ApproximateTextWidth(line, px));
    if (!label.icon.empty() && lines.size() == 1) w += px * (skin::kIconScale + 0.35f);
    w = std::min(w, r.w);
    const float h = std::min(r.h, px * skin::kLineHeight * float(lines.size()));
    return {r.x + (r.w - w) / 2, r.y + (r.h - h) / 2, w, h};
}

std::vector<Widget> WidgetsOf(const UiLayout& layout, const Object& canvas, const Object* panel) {
    std::vector<Widget> widgets;
    const float screenW = layout.width(), screenH = layout.height();
    for (const UiNode& node : layout.nodes()) {
        const Object& o = *node.object;
        if (node.alpha <= 0 || CanvasOf(o) != &canvas || (panel && !Under(o, *panel))) continue;
        auto enabled = [&](auto* c) { return c && c->enabled(); };
        if (enabled(o.GetComponent<Button>()) || enabled(o.GetComponent<TouchButton>()) ||
            enabled(o.GetComponent<TouchJoystick>()) || enabled(o.GetComponent<Slider>()))
            widgets.push_back({Widget::Control, &o, node.rect});
        if (auto* label = o.GetComponent<Label>(); enabled(label))
            widgets.push_back({Widget::Text, &o, TextBox(*label, node.rect, node.scale)});
        // Panels: pictures and authored boxes; not whole-screen tints, nor guessed fills.
        if (auto* image = o.GetComponent<Image>();
            enabled(image) && !node.guessed && !o.GetComponent<Button>() &&
            (node.rect.w < screenW - 1 || node.rect.h < screenH - 1))
            widgets.push_back({Widget::Panel, &o, node.rect});
    }
    return widgets;
}

// Whether two widgets may share the screen where they meet: panels lie under
// what is on them, and a button's own texts lie on it (the button stands for
// them against the rest).
bool MayMeet(const Widget& a, const Widget& b) {
    if (a.kind == Widget::Panel || b.kind == Widget::Panel) return true;
    if (Under(*a.object, *b.object) || Under(*b.object, *a.object)) return true;
    auto buttonText = [](const Widget& w) {
        return w.kind == Widget::Text && ButtonAbove(*w.object);
    };
    return buttonText(a) || buttonText(b);
}

const char* KindName(Widget::Kind k) {
    return k == Widget::Control ? "control" : k == Widget::Text ? "text" : "panel";
}

// The problems of the widgets of `canvas` (only those in `panel`, when it is
// given: a pop-up that covers the rest) as laid out now.
void Check(const World& world, const Object& canvas, const Object* panel, const Screen& screen,
           std::vector<std::string>& problems) {
    UiLayout layout;
    layout.Build(world, float(screen.width), float(screen.height));
    const float s = layout.scale();
    const std::vector<Widget> widgets = WidgetsOf(layout, canvas, panel);
    const std::string at = fmt::format("{}x{}", screen.width, screen.height);
    for (size_t i = 0; i < widgets.size(); ++i) {
        const Widget& w = widgets[i];
        const Rect& r = w.rect;
        const std::string path = w.object->Path();
        const float margin = w.kind == Widget::Panel ? 0 : kSafeMargin * s;
        if (r.x < margin - 0.5f || r.y < margin - 0.5f ||
            r.x + r.w > float(screen.width) - margin + 0.5f ||
            r.y + r.h > float(screen.height) - margin + 0.5f)
            problems.push_back(
                fmt::format("{} ({}) at {}: cut off (x {:.0f}, y {:.0f}, {:.0f} x "
                            "{:.0f})",
                            path, KindName(w.kind), at, r.x, r.y, r.w, r.h));
        if (w.kind == Widget::Control && !w.object->GetComponent<Slider>() &&
            (r.w < kMinButton * s - 0.5f || r.h < kMinButton * s - 0.5f))
            problems.push_back(fmt::format("{} at {}: {:.0f} x {:.0f} dp, under {} dp", path, at,
                                           r.w / s, r.h / s, kMinButton));
        for (size_t j = i + 1; j < widgets.size(); ++j)
            if (!MayMeet(w, widgets[j]) && Overlap(r, widgets[j].rect))
                problems.push_back(fmt::format("{} ({}) at {}: over {} ({})", path,
                                               KindName(w.kind), at, widgets[j].object->Path(),
                                               KindName(widgets[j].kind)));
    }
}

// Every scene of the game (the tests' own fixtures live elsewhere).
std::vector<std::string> SceneNames() {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(
             std::filesystem::path(HEARTHSIDE_ASSETS_DIR) / "scenes"))
        if (entry.path().extension() == ".json") names.push_back(entry.path().stem().string());
    std::sort(names.begin(), names.end());
    return names;
}

class PhoneLayoutTest : public ::testing::TestWithParam<std::string> {};

TEST_P(PhoneLayoutTest, EveryWidgetFitsTheScreenAndKeepsClearOfTheOthers) {
    Log::Get().SetEcho(false);
    Engine engine{EngineConfig{HEARTHSIDE_ASSETS_DIR, {}}};
    engine.prefs().SetInt("Level", 2);
    ASSERT_TRUE(engine.LoadSceneNow(GetParam()));
    engine.Frame(1.0 / 60);
    World& world = engine.world();
    std::vector<std::string> problems;
    for (Component* c : world.FindAll(Canvas::StaticClass(), true)) {
        Object& canvas = c->object();
        // A canvas switched off until its time (the driving controls) is checked switched on.
        const bool wasEnabled = c->enabled();
        c->SetEnabled(true);
        // The canvas as it opens; with its hidden touch controls shown together,
        // as a control set is (the pedals, steering and horn); then each of its
        // other hidden children shown on its own.
        std::vector<Object*> controls, panels;
        for (Object* child : canvas.children()) {
            if (child->activeSelf()) continue;
            // Hidden buttons are alternatives (Buy or Select, one dance move at a
            // time); hidden touch controls come as a set.
            const bool touch =
                child->GetComponent<TouchButton>() || child->GetComponent<TouchJoystick>();
            (touch ? controls : panels).push_back(child);
        }
        {
            Shown showCanvas(canvas);
            for (const Screen& screen : kScreens) Check(world, canvas, nullptr, screen, problems);
            std::vector<std::unique_ptr<Shown>> shown;
            for (Object* control : controls) shown.push_back(std::make_unique<Shown>(*control));
            if (!controls.empty())
                for (const Screen& screen : kScreens)
                    Check(world, canvas, nullptr, screen, problems);
        }
        for (Object* panel : panels) {
            Shown showCanvas(canvas);
            Shown showPanel(*panel);
            for (const Screen& screen : kScreens) Check(world, canvas, panel, screen, problems);
        }
        c->SetEnabled(wasEnabled);
    }
    Log::Get().SetEcho(true);
    std::string report;
    for (const std::string& p : problems) report += "\n  " + p;
    EXPECT_TRUE(problems.empty()) << problems.size() << " problems:" << report;
}

INSTANTIATE_TEST_SUITE_P(Scenes, PhoneLayoutTest, ::testing::ValuesIn(SceneNames()),
                         [](const ::testing::TestParamInfo<std::string>& info) {
                             return info.param;
                         });

}  // namespace
}  // namespace hs::testing
