// A pop-up's dark backdrop takes the presses meant for what it covers: with a
// pop-up shown, no button outside it is reached by a press at its middle (nor
// offered to the keyboard's focus, which follows the same presses).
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
#include "platform/ui/event_system.h"
#include "platform/ui/panel_group.h"
#include "platform/ui/ui_layout.h"

namespace hs::testing {
namespace {

bool Under(const Object& o, const Object& root) {
    for (const Object* p = &o; p; p = p->parent())
        if (p == &root) return true;
    return false;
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

// The screen-wide backdrops of the open scene's pop-ups (the settings panel
// has a shade of its own).
std::vector<Object*> Backdrops(World& world) {
    std::vector<Object*> out;
    world.ForEachObject([&](Object& o) {
        if ((o.name == "Backdrop" || o.name == "Shade") && o.GetComponent<PanelGroup>())
            out.push_back(&o);
    });
    return out;
}

class PopupCoversTest : public ::testing::TestWithParam<const char*> {};

TEST_P(PopupCoversTest, NoButtonBehindAPopupTakesAPress) {
    Log::Get().SetEcho(false);
    Engine engine{EngineConfig{HEARTHSIDE_ASSETS_DIR, {}}};
    engine.prefs().SetInt("Level", 2);
    ASSERT_TRUE(engine.LoadSceneNow(GetParam()));
    for (int frame = 0; frame < 240; ++frame) engine.Frame(1.0 / 60);  // past the menu's cover
    World& world = engine.world();
    const std::vector<Object*> backdrops = Backdrops(world);
    ASSERT_FALSE(backdrops.empty());
    std::vector<std::string> problems;
    for (Object* backdrop : backdrops) {
        Object* popup = backdrop->parent();
        Shown show(*popup);
        UiLayout layout;
        layout.Build(world, 1280, 720);
        // The buttons laid out before the backdrop are drawn under it.
        for (const UiNode& node : layout.nodes()) {
            if (node.object == backdrop) break;
            const auto* button = node.object->GetComponent<Button>();
            if (!button || !button->isActiveAndEnabled() || Under(*node.object, *popup)) continue;
            const Vec2 middle{node.rect.x + node.rect.w / 2, node.rect.y + node.rect.h / 2};
            if (EventSystem::HandlerAt(layout, middle) == button)
                problems.push_back(
                    fmt::format("{} is pressed behind {}", node.object->Path(), popup->Path()));
        }
    }
    Log::Get().SetEcho(true);
    std::string report;
    for (const std::string& p : problems) report += "\n  " + p;
    EXPECT_TRUE(problems.empty()) << report;
}

INSTANTIATE_TEST_SUITE_P(Scenes, PopupCoversTest,
                         ::testing::Values("MainMenu", "Inappurchase", "Day_Scene"));

}  // namespace
}  // namespace hs::testing
