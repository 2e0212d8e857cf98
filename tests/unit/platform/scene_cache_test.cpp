// Copies kept while the scene uses them: what a new scene asks for stays,
// what it does not is freed and made again on its next use.
#include "platform/core/scene_cache.h"

#include <gtest/gtest.h>

#include <memory>

namespace hs::testing {
namespace {

TEST(SceneCacheTest, FreesWhatTheNewSceneDidNotAskForAndMakesItAgainLater) {
    const int shared = 0, left = 1, playing = 2;
    int made = 0;
    SceneCache<int, std::unique_ptr<int>> cache;
    auto get = [&](const int& key) {
        return *cache.Get(&key,
                          [&](std::unique_ptr<int>& v) { v = std::make_unique<int>(++made); });
    };
    get(shared);
    get(left);
    get(playing);
    EXPECT_EQ(get(shared), 1);  // made once
    EXPECT_EQ(made, 3);

    cache.StartScene();
    get(shared);
    // Nothing is freed before the owner asks, and what `keep` holds on to stays.
    EXPECT_EQ(cache.size(), 3u);
    EXPECT_EQ(cache.ReleaseUnused([&](const int* key, const auto&) { return key == &playing; }),
              1u);
    EXPECT_EQ(cache.size(), 2u);
    EXPECT_EQ(get(shared), 1);
    EXPECT_EQ(get(playing), 3);
    EXPECT_EQ(get(left), 4);  // made again
}

}  // namespace
}  // namespace hs::testing
