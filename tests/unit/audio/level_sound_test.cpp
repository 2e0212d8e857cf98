// The level scene's sound as the mixer plays it: the real Day_Scene run
// headless with SDL2_mixer on SDL's dummy audio device, checked from the
// mixer's own record (what its channels play, every clip that took one):
// the zone's theme after the menu's, footsteps that follow the ground under
// the father, and the engine's pitch rising as the car gathers speed.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <thread>

#include "level/game_manager.h"
#include "platform/audio/mixer_output.h"
#include "platform/core/engine.h"
#include "platform/core/log.h"
#include "platform/core/object.h"
#include "platform/core/world.h"
#include "platform/packages/car/car_controller.h"
#include "platform/store/prefs_store.h"
#include "platform/ui/button.h"
#include "player/footsteps.h"
#include "world/surface.h"

namespace hs::testing {
namespace {

class LevelSoundTest : public ::testing::Test {
protected:
    void SetUp() override {
        setenv("SDL_AUDIODRIVER", "dummy", 1);
        Log::Get().SetEcho(false);
        std::string error;
        auto out = MixerOutput::Open(error);
        if (!out) GTEST_SKIP() << "no audio device: " << error;
        mixer = out.get();
        engine = std::make_unique<Engine>(EngineConfig{HEARTHSIDE_ASSETS_DIR, {}});
        engine->audio().SetOutput(std::move(out));
    }
    void TearDown() override {
        engine.reset();
        Log::Get().SetEcho(true);
    }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) engine->Frame(1.0 / 60);
    }
    // The level scene at `level`, entered from the main menu as a player does.
    void PlayLevel(int level) {
        engine->prefs().SetInt("Level", level);
        ASSERT_TRUE(engine->LoadSceneNow("MainMenu"));
        Frames(30);
        engine->LoadScene("Day_Scene");
        Frames(3 * 60);  // past the cross-fade
        ASSERT_EQ(engine->sceneName(), "Day_Scene");
        // The opening (a director's flight, a talk) ends on the instructions, the game stopped
        // until OK.
        Object* ok = engine->world().FindByPath("/UI/Popups/Instruction/OkButton");
        for (int i = 0; i < 40 * 60 && !(ok && ok->activeInHierarchy()); ++i) Frames(1);
        if (ok && ok->activeInHierarchy()) ok->GetComponent<Button>()->Click();
        Frames(2);
    }
    // The dummy device plays in real time and the frames here run much
    // faster: waits until the one-shots already started (the typewriter's
    // ticks) are over, so that the mixer has free channels again.
    void Drain() {
        for (int i = 0; i < 100 && Mix_Playing(-1) > 8; ++i)
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    // What the mixer plays now of `clip`, or nullptr.
    std::optional<MixerOutput::Sounding> Playing(const std::string& clip) const {
        for (const auto& s : mixer->Playing())
            if (s.clip == clip) return s;
        return std::nullopt;
    }
    Object& Father() {
        for (Object* o : engine->world().FindWithTag("Player", false))
            if (o->GetComponent<::Footsteps>()) return *o;
        ADD_FAILURE() << "no father in the level";
        return *engine->world().FindByPath("/");
    }

    MixerOutput* mixer = nullptr;
    std::unique_ptr<Engine> engine;
};

TEST_F(LevelSoundTest, EachZonePlaysItsOwnThemeAfterTheMenus) {
    struct Case {
        int level;
        const char* theme;
    };
    for (const Case& c :
         {Case{0, "music/home.ogg"}, Case{5, "music/school.ogg"}, Case{12, "music/town.ogg"}}) {
        SCOPED_TRACE(c.level);
        PlayLevel(c.level);
        auto theme = Playing(c.theme);
        ASSERT_TRUE(theme) << "the zone's theme is not playing";
        EXPECT_TRUE(theme->music);
        EXPECT_TRUE(theme->loop);
        EXPECT_GT(theme->volume, 0.3f);
        EXPECT_FALSE(Playing("music/menu.ogg")) << "the menu's theme has faded out";
    }
}

TEST_F(LevelSoundTest, FootstepsFollowTheGroundUnderTheFather) {
    PlayLevel(7);  // the chores, in the house
    struct Case {
        const char* kind;
        Vec3 from, to;  // a walk across the surface, in the world
    };
    const Case walks[] = {
        {"tiles", {-2.5f, 0.04f, -8}, {1.5f, 0.04f, -8}},  // the kitchen
        {"wood", {-8, 0.03f, -14}, {-4, 0.03f, -14}},      // a bedroom
        {"grass", {-12, 0, -24}, {-8, 0, -24}},            // behind the house
    };
    Object& father = Father();
    for (const Case& w : walks) {
        SCOPED_TRACE(w.kind);
        ASSERT_EQ(Surface::Under(engine->world(), w.from), w.kind) << "the walk's ground";
        father.SetPosition(w.from);
        Frames(2);
        Drain();
        const size_t before = mixer->started().size();
        for (int i = 0; i <= 120; ++i) {
            father.SetPosition(w.from + (w.to - w.from) * (float(i) / 120));
            Frames(1);
        }
        std::vector<std::string> steps;
        for (size_t i = before; i < mixer->started().size(); ++i)
            if (mixer->started()[i].find("footstep_") != std::string::npos)
                steps.push_back(mixer->started()[i]);
        ASSERT_GE(steps.size(), 3u) << "four metres walked";
        const std::string expected = std::string("sounds/footstep_") + w.kind + ".sound.json";
        EXPECT_TRUE(std::all_of(steps.begin(), steps.end(), [&](const std::string& s) {
            return s == expected;
        })) << steps.front();
    }
}

TEST_F(LevelSoundTest, TheEnginesPitchRisesWithTheCarsSpeed) {
    PlayLevel(19);  // the long way home: the car waits on a straight road
    auto* car = engine->world().FindObjectOfType<CarController>();
    ASSERT_NE(car, nullptr);
    Object* door = car->object().Find("DoorZone");
    ASSERT_NE(door, nullptr);
    Father().SetPosition(door->position());
    Frames(10);
    Object* getIn = engine->world().FindByPath("/UI/Walking/CarIn");
    ASSERT_TRUE(getIn && getIn->activeInHierarchy()) << "the get-in button shows at the car's door";
    getIn->GetComponent<Button>()->Click();
    for (int i = 0; i < 5 * 60 && !car->isActiveAndEnabled(); ++i) Frames(1);
    ASSERT_TRUE(car->isActiveAndEnabled()) << "driving";
    Drain();
    Frames(2);
    auto idle = Playing("sounds/engine.sound.json");
    ASSERT_TRUE(idle) << "the engine runs while the car is driven";

    car->SetThrottle(1);
    float pitch = idle->pitch;
    for (int second = 0; second < 3; ++second) {
        Frames(60);
        auto now = Playing("sounds/engine.sound.json");
        ASSERT_TRUE(now);
        EXPECT_GT(now->pitch, pitch + 0.02f)
            << "after " << second + 1 << " s at full throttle, speed " << car->speed;
        pitch = now->pitch;
    }
}

}  // namespace
}  // namespace hs::testing
