/*
 * Gives each test its own engine over an assets folder in the system's temporary folder. SetUp
 * makes the folder first and then the engine; a derived fixture that overrides it must call it
 * before using the world. The log is reached through one shared object, so the fixture notes where
 * it stood at the start and its log queries look only past that mark.
 */
#pragma once
// A small engine in a temporary folder, advanced frame by frame.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <random>
#include <string>

#include "platform/core/engine.h"
#include "platform/core/log.h"

namespace hs::testing {

class EngineFixture : public ::testing::Test {
protected:
    void SetUp() override {
        std::random_device rd;
        dir_ = std::filesystem::temp_directory_path() / ("hs-test-" + std::to_string(rd()));
        std::filesystem::create_directories(dir_ / "assets" / "scenes");
        Log::Get().SetEcho(false);
        // Taken before the engine exists, so lines logged during its construction count too.
        mark_ = Log::Get().Mark();
        engine_ = std::make_unique<Engine>(EngineConfig{dir_ / "assets", {}});
    }
    void TearDown() override {
        // The engine goes before the folder it was given is deleted.
        engine_.reset();
        Log::Get().SetEcho(true);
        std::filesystem::remove_all(dir_);
    }

    // Writes a file under the fixture's assets folder.
    void WriteAsset(const std::string& path, const std::string& text) {
        auto file = dir_ / "assets" / path;
        std::filesystem::create_directories(file.parent_path());
        std::ofstream(file) << text;
    }
    void Frames(int n, double dt = 1.0 / 60) {
        for (int i = 0; i < n; ++i) engine_->Frame(dt);
    }
    bool Logged(const std::string& line) const { return Log::Get().ContainsSince(mark_, line); }
    bool LoggedContaining(const std::string& part) const {
        auto& lines = Log::Get().Lines();
        for (size_t i = mark_; i < lines.size(); ++i)
            if (lines[i].find(part) != std::string::npos) return true;
        return false;
    }

    // Valid only between SetUp and TearDown, as engine_ is null outside them.
    Engine& engine() { return *engine_; }
    World& world() { return engine_->world(); }

    std::filesystem::path dir_;
    size_t mark_ = 0;
    std::unique_ptr<Engine> engine_;
};

}  // namespace hs::testing
