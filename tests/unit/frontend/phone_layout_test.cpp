// The interface on phone and tablet screens: every canvas of every scene,
// as it opens and with each of its hidden panels shown in turn (over the
// rest), laid out at the screen sizes the game is played on. Every button
// shown must lie inside the screen's safe margins, be at least 48 dp on each
// side (device pixels at the interface scale) and keep clear of every other
// button shown with it. Failures name the button by path, with the screen size.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <fmt/format.h>

#include "platform/core/engine.h"
#include "platform/core/log.h"
#include "platform/core/object.h"
#include "platform/core/world.h"
#include "platform/store/prefs_store.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "platform/ui/ui_layout.h"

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

// The problems of the buttons of `canvas` (only those in `panel`, when it is
// given: a pop-up that covers the rest) as laid out now.
void Check(const World& world, const Object& canvas, const Object* panel, const Screen& screen,
           std::vector<std::string>& problems) {
    UiLayout layout;
    layout.Build(world, float(screen.width), float(screen.height));
    const float s = layout.scale();
    const float margin = kSafeMargin * s;
    std::vector<const UiNode*> buttons;
    for (const UiNode& node : layout.nodes()) {
        const auto* b = node.object->GetComponent<Button>();
        if (!b || !b->enabled() || node.alpha <= 0 || CanvasOf(*node.object) != &canvas) continue;
        if (panel && !Under(*node.object, *panel)) continue;
        buttons.push_back(&node);
    }
    const std::string at = fmt::format("{}x{}", screen.width, screen.height);
    for (size_t i = 0; i < buttons.size(); ++i) {
        const Rect& r = buttons[i]->rect;
        const std::string path = buttons[i]->object->Path();
        if (r.x < margin - 0.5f || r.y < margin - 0.5f ||
            r.x + r.w > float(screen.width) - margin + 0.5f ||
            r.y + r.h > float(screen.height) - margin + 0.5f)
            problems.push_back(
                fmt::format("{} at {}: cut off (x {:.0f}, y {:.0f}, {:.0f} x {:.0f})", path, at,
                            r.x, r.y, r.w, r.h));
        if (r.w < kMinButton * s - 0.5f || r.h < kMinButton * s - 0.5f)
            problems.push_back(fmt::format("{} at {}: {:.0f} x {:.0f} dp, under {} dp", path, at,
                                           r.w / s, r.h / s, kMinButton));
        for (size_t j = i + 1; j < buttons.size(); ++j)
            if (Overlap(r, buttons[j]->rect))
                problems.push_back(
                    fmt::format("{} at {}: over {}", path, at, buttons[j]->object->Path()));
    }
}

// Shows `o` and everything above it; puts every flag back when it goes.
class Shown {
public:
    explicit Shown(Object& o) {
        for (Object* p = &o; p; p = p->parent()) {
            was_.push_back({p, p->activeSelf()});
            p->SetActive(true);
        }
    }
    ~Shown() {
        for (auto it = was_.rbegin(); it != was_.rend(); ++it) it->first->SetActive(it->second);
    }

private:
    std::vector<std::pair<Object*, bool>> was_;
};

class PhoneLayoutTest : public ::testing::TestWithParam<const char*> {};

TEST_P(PhoneLayoutTest, EveryButtonFitsTheScreenIsLargeEnoughAndClearOfTheOthers) {
    Log::Get().SetEcho(false);
    Engine engine{EngineConfig{HEARTHSIDE_ASSETS_DIR, {}}};
    engine.prefs().SetInt("Level", 2);
    ASSERT_TRUE(engine.LoadSceneNow(GetParam()));
    engine.Frame(1.0 / 60);
    World& world = engine.world();
    std::vector<std::string> problems;
    for (Component* c : world.FindAll(Canvas::StaticClass(), true)) {
        Object& canvas = c->object();
        // The canvas as it opens, then each of its panels shown on its own.
        std::vector<Object*> states{nullptr};
        for (Object* child : canvas.children())
            if (!child->activeSelf()) states.push_back(child);
        for (Object* panel : states) {
            Shown showCanvas(canvas);
            std::unique_ptr<Shown> showPanel = panel ? std::make_unique<Shown>(*panel) : nullptr;
            for (const Screen& screen : kScreens) Check(world, canvas, panel, screen, problems);
        }
    }
    Log::Get().SetEcho(true);
    std::string report;
    for (const std::string& p : problems) report += "\n  " + p;
    EXPECT_TRUE(problems.empty()) << problems.size() << " problems:" << report;
}

INSTANTIATE_TEST_SUITE_P(Scenes, PhoneLayoutTest,
                         ::testing::Values("Splash", "MainMenu", "LevelSelector", "Loading",
                                           "Inappurchase", "Day_Scene"));

}  // namespace
}  // namespace hs::testing
