// PickMe is declared as a kind of GameManager but is no level controller:
// the look-up of the scene's controller never returns it, and a level with a
// PickMe plays exactly as the same level without one.
#include "world/pick_me.h"

#include <fmt/format.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../platform/engine_fixture.h"
#include "platform/core/log.h"
#include "platform/core/world.h"
#include "platform/store/prefs_store.h"
#include "player/player_control.h"
#include "story/success_banner.h"

namespace hs::testing {

using PickMeTest = EngineFixture;

TEST_F(PickMeTest, TheControllerLookUpSkipsAPickMeThatComesFirst) {
    Object* spot = world().CreateObject("Spot");
    spot->AddComponent<PickMe>();
    Object* controller = world().CreateObject("Controller");
    auto* gm = controller->AddComponent<GameManager>();
    gm->SetEnabled(false);  // its level set-up needs a whole level scene
    Frames(1);
    EXPECT_EQ(GameManager::Find(world()), gm);
}

namespace {

// Every object's transform and flags and every registered field of every
// component, one line each, in scene order; objects under `skip` are left out.
std::vector<std::string> Snapshot(const World& world, const std::string& skip) {
    std::vector<std::string> lines;
    world.ForEachObject([&](Object& o) {
        std::string path = o.Path();
        if (path.starts_with(skip)) return;
        lines.push_back(fmt::format("{} active={} at {} turned {}", path, o.activeSelf(),
                                    Value(o.position()).ToString(),
                                    Value(o.eulerAngles()).ToString()));
        for (auto& c : o.components()) {
            std::string line =
                path + ":" + c->classInfo().name + (c->enabled() ? "" : " (disabled)");
            for (const ClassInfo* cls = &c->classInfo(); cls; cls = cls->base)
                for (auto& f : cls->fields) line += " " + f.name + "=" + f.get(c.get()).ToString();
            lines.push_back(std::move(line));
        }
    });
    return lines;
}

// The registered fields of a component, as they read now.
std::string Fields(const Component& c) {
    std::string s;
    for (const ClassInfo* cls = &c.classInfo(); cls; cls = cls->base)
        for (auto& f : cls->fields) s += f.name + "=" + f.get(&c).ToString() + " ";
    return s;
}

struct LevelRun {
    std::unique_ptr<Engine> engine = std::make_unique<Engine>(
        EngineConfig{HEARTHSIDE_ASSETS_DIR, {}, HEARTHSIDE_TEST_ASSETS_DIR});
    std::vector<std::vector<std::string>> snapshots;

    explicit LevelRun(const std::string& scene, int32_t level) {
        engine->prefs().SetInt("Level", level);
        EXPECT_TRUE(engine->LoadSceneNow(scene)) << scene;
    }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) engine->Frame(1.0 / 60);
    }
    GameManager& controller() { return *GameManager::Find(engine->world()); }
    void Take() { snapshots.push_back(Snapshot(engine->world(), kSpot)); }

    static constexpr const char* kSpot = "/Zone07/PickSpot";
};

// The same play: the start, the typed instructions up to the stopped game,
// OK, a while of play, and the success sequence to its end.
void Play(LevelRun& run) {
    for (int frames : {1, 1, 60, 400}) {
        run.Frames(frames);
        run.Take();
    }
    run.controller().StartOk();
    run.Frames(120);
    run.Take();
    run.controller().LevelComplete();
    for (int frames : {1, 150, 400}) {
        run.Frames(frames);
        run.Take();
    }
}

// The class-wide values that a level's play changes and that outlive its
// scene: both runs must start from the same ones.
struct ClassWideValues {
    int32_t bannerNo = SuccessBanner::BannerNo;
    bool stopControls = PlayerControl::stopControls;
    void Restore() const {
        SuccessBanner::BannerNo = bannerNo;
        PlayerControl::stopControls = stopControls;
    }
};

}  // namespace

TEST(PickMeInALevel, PlaysExactlyAsTheLevelWithout) {
    Log::Get().SetEcho(false);
    constexpr int32_t kLevel = 7;  // the spot's zone is the level's
    LevelRun without("Day_Scene", kLevel);
    LevelRun with("WorldFixturePickMe", kLevel);
    Object* spot = with.engine->world().FindByPath(LevelRun::kSpot);
    ASSERT_NE(spot, nullptr);
    ASSERT_TRUE(spot->activeInHierarchy());
    const std::string unset = Fields(PickMe());

    const ClassWideValues before;
    Play(without);
    before.Restore();
    Play(with);
    before.Restore();
    Log::Get().SetEcho(true);

    ASSERT_EQ(with.snapshots.size(), without.snapshots.size());
    for (size_t k = 0; k < with.snapshots.size(); ++k) {
        const auto& a = without.snapshots[k];
        const auto& b = with.snapshots[k];
        ASSERT_EQ(a.size(), b.size()) << "snapshot " << k;
        for (size_t i = 0; i < a.size(); ++i) ASSERT_EQ(a[i], b[i]) << "snapshot " << k;
    }
    // Nothing of the controller's set-up, clock or outcome touched the spot.
    EXPECT_EQ(Fields(*spot->GetComponent<PickMe>()), unset);
}

}  // namespace hs::testing
