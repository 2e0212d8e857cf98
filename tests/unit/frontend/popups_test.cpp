// The pop-ups over the menus and the level. Their dark backdrop takes the
// presses meant for what it covers: with a pop-up shown, no button, slider or
// touch control drawn under it is reached by a press at its middle (nor
// offered to the keyboard's focus, which follows the same presses). And the
// keyboard's focus starts on a pop-up's safe or main choice, so that Return
// does not restart the level from the pause or wipe the progress.
#include <gtest/gtest.h>

#include <cctype>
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
#include "platform/ui/pointer_target.h"
#include "platform/ui/slider.h"
#include "platform/ui/ui_focus.h"
#include "platform/ui/ui_layout.h"
#include "shown.h"

namespace hs::testing {
namespace {

bool Under(const Object& o, const Object& root) {
    for (const Object* p = &o; p; p = p->parent())
        if (p == &root) return true;
    return false;
}

// The screen-wide backdrops of the open scene's pop-ups: the settings panel
// has a shade of its own, and the level's control settings are drawn on one.
std::vector<Object*> Backdrops(World& world) {
    std::vector<Object*> out;
    world.ForEachObject([&](Object& o) {
        if (((o.name == "Backdrop" || o.name == "Shade") && o.GetComponent<PanelGroup>()) ||
            o.Path() == "/UI/Popups/ControlSettings")
            out.push_back(&o);
    });
    return out;
}

Object& PopupOf(Object& backdrop) {
    return backdrop.name == "Backdrop" || backdrop.name == "Shade" ? *backdrop.parent() : backdrop;
}

// The button, slider or touch control on `o` itself, if any.
const Component* HandlerOn(const Object& o) {
    for (auto& c : o.components())
        if (dynamic_cast<const Button*>(c.get()) || dynamic_cast<const Slider*>(c.get()) ||
            dynamic_cast<const PointerTarget*>(c.get()))
            return c.get();
    return nullptr;
}

struct Case {
    const char* scene;
    const char* start;  // the button that starts play, if any: its controls lie under the pop-ups
};

class PopupCoversTest : public ::testing::TestWithParam<Case> {};

TEST_P(PopupCoversTest, NothingBehindAPopupTakesAPress) {
    Log::Get().SetEcho(false);
    Engine engine{EngineConfig{HEARTHSIDE_ASSETS_DIR, {}}};
    engine.prefs().SetInt("Level", 2);
    ASSERT_TRUE(engine.LoadSceneNow(GetParam().scene));
    for (int frame = 0; frame < 240; ++frame) engine.Frame(1.0 / 60);  // past the menu's cover
    World& world = engine.world();
    if (const char* start = GetParam().start) {
        Object* ok = world.FindByPath(start);
        ASSERT_NE(ok, nullptr) << start;
        for (int frame = 0; frame < 600 && !ok->activeInHierarchy(); ++frame)
            engine.Frame(1.0 / 60);
        ok->GetComponent<Button>()->Click();
        for (int frame = 0; frame < 60; ++frame) engine.Frame(1.0 / 60);
    }
    const std::vector<Object*> backdrops = Backdrops(world);
    ASSERT_FALSE(backdrops.empty());
    std::vector<std::string> problems;
    for (Object* backdrop : backdrops) {
        Object* popup = &PopupOf(*backdrop);
        Shown show(*popup);
        UiLayout layout;
        layout.Build(world, 1280, 720);
        // What is laid out before the backdrop is drawn under it.
        for (const UiNode& node : layout.nodes()) {
            if (node.object == backdrop) break;
            const Component* handler = HandlerOn(*node.object);
            if (!handler || !handler->isActiveAndEnabled() || Under(*node.object, *popup)) continue;
            const Vec2 middle{node.rect.x + node.rect.w / 2, node.rect.y + node.rect.h / 2};
            if (EventSystem::HandlerAt(layout, middle) == handler)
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
                         ::testing::Values(Case{"MainMenu", nullptr}, Case{"Inappurchase", nullptr},
                                           Case{"Day_Scene", "/UI/Popups/Instruction/OkButton"}),
                         [](const auto& info) { return std::string(info.param.scene); });

struct FocusCase {
    const char* scene;
    const char* popup;
    const char* focused;  // where the focus starts
};

class PopupFocusTest : public ::testing::TestWithParam<FocusCase> {};

TEST_P(PopupFocusTest, FocusStartsOnTheSafeOrMainChoice) {
    Log::Get().SetEcho(false);
    Engine engine{EngineConfig{HEARTHSIDE_ASSETS_DIR, {}}};
    ASSERT_TRUE(engine.LoadSceneNow(GetParam().scene));
    for (int frame = 0; frame < 240; ++frame) engine.Frame(1.0 / 60);  // past the menu's cover
    Log::Get().SetEcho(true);
    Object* popup = engine.world().FindByPath(GetParam().popup);
    ASSERT_NE(popup, nullptr);
    Shown show(*popup);
    UiLayout layout;
    layout.Build(engine.world(), 1280, 720);
    UiFocus focus;
    focus.Refresh(layout, /*gameStopped=*/true);
    ASSERT_NE(focus.focused(), nullptr);
    EXPECT_EQ(focus.focused()->Path(), GetParam().focused);
}

INSTANTIATE_TEST_SUITE_P(
    Popups, PopupFocusTest,
    ::testing::Values(FocusCase{"Day_Scene", "/UI/Popups/Pause", "/UI/Popups/Pause/ResumeButton"},
                      FocusCase{"Day_Scene", "/UI/Popups/Win", "/UI/Popups/Win/NextButton"},
                      FocusCase{"MainMenu", "/ExitCanvas", "/ExitCanvas/NoButton"},
                      FocusCase{"MainMenu", "/ResetCanvas", "/ResetCanvas/NoButton"}),
    [](const auto& info) {
        std::string name = info.param.popup;
        std::erase_if(name, [](char c) { return !std::isalnum(static_cast<unsigned char>(c)); });
        return name;
    });

}  // namespace
}  // namespace hs::testing
