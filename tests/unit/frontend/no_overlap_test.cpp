// Nothing drawn over something else that can be read: the level selector's
// numbers clear of two-line titles, the leave dialog on a box of its own over
// the menu's buttons, and the instruction panel clear of the father.
#include <gtest/gtest.h>

#include <fmt/format.h>
#include <algorithm>
#include <cmath>

#include <glm/geometric.hpp>

#include "level/game_manager.h"
#include "platform/core/engine.h"
#include "platform/core/log.h"
#include "platform/render/camera.h"
#include "platform/store/prefs_store.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/label.h"
#include "platform/ui/picture.h"
#include "platform/ui/text_wrap.h"
#include "platform/ui/ui_layout.h"

namespace hs::testing {
namespace {

// Loads scenes from the game's assets, brings each to the state in question and compares
// rectangles and points, not pixels. The selector and dialog tests work on the nodes of a UiLayout
// built at 1280 x 720; the instruction test also projects the father's position through the
// camera. Load must come before Build, and Build before Node, because Node searches the layout
// last built.
constexpr float kLineHeight = 1.3f;  // as the interface draws text

bool Overlap(const Rect& a, const Rect& b) {
    return a.x < b.x + b.w && b.x < a.x + a.w && a.y < b.y + b.h && b.y < a.y + a.h;
}

// The rectangles the letters of each line of `text` take, drawn centred in
// `r` at `px` (a line's letters are px tall in its line's middle).
std::vector<Rect> Lines(const std::string& text, const Rect& r, float px,
                        const TextMeasure& measure) {
    std::vector<Rect> out;
    const auto lines = WrapText(text, r.w, px, measure);
    const float lh = px * kLineHeight;
    // Here y grows upwards, so the first line hangs from the top of the centred block. Two lines
    // at 20 px in a rectangle from 0 to 100 give lh = 26 and top = 76: the first line's letters
    // take 53 to 73, the second's 27 to 47.
    float top = r.y + r.h / 2 + lh * float(lines.size()) / 2;
    for (const std::string& line : lines) {
        const float w = measure(line, px);
        out.push_back({r.x + (r.w - w) / 2, top - lh + (lh - px) / 2, w, px});
        top -= lh;
    }
    return out;
}

class SceneTest : public ::testing::Test {
protected:
    // The log is shared by the whole process, so the echo has to be switched on again in TearDown
    // for the tests that follow.
    void SetUp() override { Log::Get().SetEcho(false); }
    void TearDown() override { Log::Get().SetEcho(true); }
    void Load(const std::string& scene) {
        // A failed assert here leaves only Load, and the calling test runs on.
        ASSERT_TRUE(engine.LoadSceneNow(scene));
        engine.Frame(1.0 / 60);
    }
    Object& At(const std::string& path) {
        Object* o = engine.world().FindByPath(path);
        // GoogleTest's ASSERT macros cannot be used in a function that returns a value; an
        // exception ends the test and is reported as a failure.
        if (!o) throw std::runtime_error("no object " + path);
        return *o;
    }
    const UiNode& Node(const std::string& path) {
        const UiNode* n = layout.Find(&At(path));
        if (!n) throw std::runtime_error("not on screen: " + path);
        return *n;
    }
    Engine engine{EngineConfig{HEARTHSIDE_ASSETS_DIR, {}}};
    UiLayout layout;
};

TEST_F(SceneTest, SelectorNumbersStayClearOfTheTitles) {
    engine.prefs().SetInt("SavedLevel", 19);
    Load("LevelSelector");
    layout.Build(engine.world(), 1280, 720);
    for (int i = 0; i < 20; ++i) {
        const std::string tile = fmt::format("/Canvas/Grid/Level{:02}", i);
        const UiNode& t = Node(tile);
        const Picture* picture = At(tile).GetComponent<Image>()->picture;
        ASSERT_NE(picture, nullptr) << tile;
        // The title's size follows the tile's height up to a cap: at a scale of 1, a tile 80 high
        // gives 24, while one 120 high gives 28 and not 36.
        const float px = std::min(t.rect.h * 0.3f, 28 * layout.scale());
        const UiNode& number = Node(tile + "/Number");
        const Label& label = *At(tile + "/Number").GetComponent<Label>();
        // Each line is compared by itself, so a number may sit beside a short line of a title
        // whose other line is wide.
        for (const Rect& title : Lines(picture->label, t.rect, px, layout.measure()))
            for (const Rect& digits :
                 Lines(label.text, number.rect, label.fontSize * layout.scale(), layout.measure()))
                EXPECT_FALSE(Overlap(title, digits)) << tile << " \"" << picture->label << "\"";
    }
}

TEST_F(SceneTest, TheLeaveDialogHidesTheMenuBehindItsTexts) {
    Load("MainMenu");
    At("/ExitCanvas").SetActive(true);
    engine.Frame(1.0 / 60);
    layout.Build(engine.world(), 1280, 720);
    // An opaque, authored image of the dialog under each of its texts.
    auto onGround = [&](const UiNode& text) {
        return std::ranges::any_of(layout.nodes(), [&](const UiNode& n) {
            const auto* image = n.object->GetComponent<Image>();
            // Compares places in the layout's node list, where an earlier node lies under a later
            // one. This works only because Node returns a reference into that list; a copy of the
            // node would break it.
            return &n < &text && n.canvas == text.canvas && image && !n.guessed && n.alpha >= 1 &&
                   n.rect.x <= text.rect.x && n.rect.y <= text.rect.y &&
                   n.rect.x + n.rect.w >= text.rect.x + text.rect.w &&
                   n.rect.y + n.rect.h >= text.rect.y + text.rect.h;
        });
    };
    for (const char* path :
         {"/ExitCanvas/Question", "/ExitCanvas/YesButton", "/ExitCanvas/NoButton"})
        EXPECT_TRUE(onGround(Node(path))) << path << " is drawn straight over the menu";
}

// Where `point` shows on a 1280 x 720 screen through `camera`.
Vec2 OnScreen(const Camera& camera, const Vec3& point) {
    const Object& o = camera.object();
    // Turns the offset into the camera's own axes, with z pointing ahead; the point must lie in
    // front, as d.z is the divisor below. With a 60 degree view f is about 1.73, so a point 10
    // ahead and 2 up shows at y = 360 + 360 * 2 * 1.73 / 10, about 485.
    const Vec3 d = glm::inverse(o.rotation()) * (point - o.position());
    const float f = 1 / std::tan(glm::radians(camera.fieldOfView) / 2);
    const float aspect = 1280.0f / 720;
    return {640 + 640 * (d.x * f / aspect) / d.z, 360 + 360 * (d.y * f) / d.z};
}

TEST_F(SceneTest, TheInstructionPanelLeavesTheFatherInView) {
    for (int level : {2, 4, 9}) {
        engine.prefs().SetInt("Level", level);
        Load("Day_Scene");
        auto* gm = GameManager::Find(engine.world());
        // Waits at most 1800 frames, 30 seconds of game time, for the panel to open by itself; the
        // assert after the loop tells a timeout from success.
        for (int i = 0; i < 60 * 30 && !At("/UI/Popups/Instruction/OkButton").activeInHierarchy();
             ++i)
            engine.Frame(1.0 / 60);
        ASSERT_TRUE(At("/UI/Popups/Instruction/OkButton").activeInHierarchy()) << "level " << level;
        std::vector<Camera*> cameras;
        Camera::ActiveCameras(engine.world(), cameras);
        ASSERT_FALSE(cameras.empty());
        const Object& father = *gm->CurrentPlayer();
        const Vec2 head = OnScreen(*cameras.back(), father.position() + Vec3(0, 1.6f, 0));
        const Vec2 feet = OnScreen(*cameras.back(), father.position());
        layout.Build(engine.world(), 1280, 720);
        for (const char* path :
             {"/UI/Popups/Instruction/Statement", "/UI/Popups/Instruction/OkButton"}) {
            const Rect& r = Node(path).rect;
            for (const Vec2& p : {head, feet})
                EXPECT_FALSE(r.Contains(p)) << path << " hides the father in level " << level
                                            << " at " << p.x << ", " << p.y;
        }
    }
}

}  // namespace
}  // namespace hs::testing
