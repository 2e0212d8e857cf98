#pragma once
// An engine on the game's assets with the story fixture scene in place
// (tests/assets/scenes/StoryFixtureBase.json: a disabled level controller with the
// cameras, fade cover and panels that the story classes use), advanced in
// frames of 1/60 s.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>

#include "level/game_manager.h"
#include "platform/core/engine.h"
#include "platform/core/log.h"

namespace hs::testing {

class StoryTest : public ::testing::Test {
protected:
    static constexpr double kFrame = 1.0 / 60;

    void SetUp() override {
        Log::Get().SetEcho(false);
        mark_ = Log::Get().Mark();
        engine_ = std::make_unique<Engine>(
            EngineConfig{HEARTHSIDE_ASSETS_DIR, {}, HEARTHSIDE_TEST_ASSETS_DIR});
        ASSERT_TRUE(engine_->LoadSceneNow("StoryFixtureBase"));
        gm_ = GameManager::Find(world());
        ASSERT_NE(gm_, nullptr);
    }
    void TearDown() override {
        engine_.reset();
        Log::Get().SetEcho(true);
    }

    void Frames(int n, double dt = kFrame) {
        for (int i = 0; i < n; ++i) engine_->Frame(dt);
    }
    void Seconds(double s) { Frames(int(std::lround(s / kFrame))); }

    Object& At(const char* path) {
        Object* o = world().FindByPath(path);
        if (!o) throw std::runtime_error(std::string("no object ") + path);
        return *o;
    }
    Object& Add(const char* name, Vec3 position = {0, 0, 0}, bool active = true) {
        Object* o = world().CreateObject(name);
        o->SetLocalPosition(position);
        o->SetActive(active);
        return *o;
    }
    // A game callback failed since the test began (the engine logs and goes on).
    bool ErrorLogged() const {
        auto& lines = Log::Get().Lines();
        for (size_t i = mark_; i < lines.size(); ++i)
            if (lines[i].starts_with("Error in")) return true;
        return false;
    }

    Engine& engine() { return *engine_; }
    World& world() { return engine_->world(); }
    GameManager& gm() { return *gm_; }

    size_t mark_ = 0;
    std::unique_ptr<Engine> engine_;
    GameManager* gm_ = nullptr;
};

// Vectors equal within `eps` on each axis.
inline ::testing::AssertionResult Near(const Vec3& got, const Vec3& want, float eps = 1e-4f) {
    for (int i = 0; i < 3; ++i)
        if (std::fabs(got[i] - want[i]) > eps)
            return ::testing::AssertionFailure()
                   << "got (" << got.x << ", " << got.y << ", " << got.z << "), want (" << want.x
                   << ", " << want.y << ", " << want.z << ")";
    return ::testing::AssertionSuccess();
}

}  // namespace hs::testing
