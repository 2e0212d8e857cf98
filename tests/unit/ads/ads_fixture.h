#pragma once
// An engine on the game's own assets (the ad settings) and the tests' (the
// AdsFixture* scenes); each test's engine has networks of its own.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/core/engine.h"
#include "platform/core/log.h"
#include "platform/packages/ads/ads.h"

namespace hs::testing {

class AdsTest : public ::testing::Test {
protected:
    void SetUp() override {
        Log::Get().SetEcho(false);
        mark_ = Log::Get().Mark();
        engine_ = std::make_unique<Engine>(
            EngineConfig{HEARTHSIDE_ASSETS_DIR, {}, HEARTHSIDE_TEST_ASSETS_DIR});
    }
    void TearDown() override {
        engine_.reset();
        Log::Get().SetEcho(true);
    }

    void Frames(int n) {
        for (int i = 0; i < n; ++i) engine_->Frame(1.0 / 60);
    }
    bool Logged(const std::string& line) const { return Log::Get().ContainsSince(mark_, line); }
    // The networks' own log lines since the test began, in order.
    std::vector<std::string> AdLines() const {
        std::vector<std::string> out;
        auto& lines = Log::Get().Lines();
        for (size_t i = mark_; i < lines.size(); ++i)
            if (lines[i].starts_with("Ads: ")) out.push_back(lines[i]);
        return out;
    }

    Engine& engine() { return *engine_; }
    ads::AdNetworks& networks() { return engine_->service<ads::AdNetworks>(); }
    World& world() { return engine_->world(); }

    size_t mark_ = 0;
    std::unique_ptr<Engine> engine_;
};

}  // namespace hs::testing
