// The loading screen: the bar follows the background load, the game speed
// is back to 1, and a load that fails is not reported as complete.
#include "frontend/loading_script.h"

#include <gtest/gtest.h>

#include <vector>

#include "../platform/engine_fixture.h"
#include "platform/ui/image.h"

namespace hs::testing {

struct FillCase {
    float progress, fill;
};

class BarFillTest : public ::testing::TestWithParam<FillCase> {};

TEST_P(BarFillTest, ShowsTheProgressAndFullFromNinetyPercent) {
    EXPECT_FLOAT_EQ(LoadingScript::BarFill(GetParam().progress), GetParam().fill)
        << GetParam().progress;
}

INSTANTIATE_TEST_SUITE_P(Table, BarFillTest,
                         ::testing::Values(FillCase{0, 0}, FillCase{0.45f, 0.45f},
                                           FillCase{0.899f, 0.899f}, FillCase{0.9f, 1},
                                           FillCase{0.95f, 1}, FillCase{1, 1}));

class LoadingScreenTest : public EngineFixture {
protected:
    void WriteLoadingScene(const std::string& target) {
        WriteAsset("scenes/Loading.json", R"({"objects": [
            {"name": "Loader", "components": [{"class": "LoadingScript", "fields": {
                "loadingObj": {"ref": "/Content"}, "loadingFiller": {"ref": "/Content/Bar"},
                "sceneToLoad": ")" + target + R"("}}]},
            {"name": "Content", "children": [{"name": "Bar", "components": [{"class": "Image", "fields": {"fill": 0}}]}]}
        ]})");
    }
};

TEST_F(LoadingScreenTest, BarFollowsTheLoadUntilTheSceneTakesOver) {
    WriteLoadingScene("Target");
    // One file and no includes: one step reads it (progress 0.45), the next builds it.
    WriteAsset("scenes/Target.json", R"({"objects": [{"name": "Level"}]})");
    ASSERT_TRUE(engine().LoadSceneNow("Loading"));
    engine().time().SetTimeScale(0);  // as a paused panel leaves it
    // The bar as drawn in each frame, before the end of the frame swaps scenes.
    std::vector<float> drawn;
    engine().render = [&] {
        if (Object* bar = world().FindByPath("/Content/Bar"))
            drawn.push_back(bar->GetComponent<Image>()->fill);
    };
    Frames(3);
    EXPECT_EQ(drawn, (std::vector<float>{0, 0.45f}));
    EXPECT_EQ(engine().sceneName(), "Target");
    EXPECT_NE(world().FindByPath("/Level"), nullptr);
    EXPECT_FLOAT_EQ(engine().time().timeScale(), 1);
}

TEST_F(LoadingScreenTest, AFailedLoadIsNotReportedAsComplete) {
    WriteLoadingScene("Nowhere");
    ASSERT_TRUE(engine().LoadSceneNow("Loading"));
    Frames(3);
    EXPECT_EQ(engine().sceneName(), "Loading");
    EXPECT_TRUE(Logged("Scene \"Nowhere\" does not exist"));
    EXPECT_FALSE(Logged("loading is complete"));
    ASSERT_NE(world().FindByPath("/Content"), nullptr);
    EXPECT_TRUE(world().FindByPath("/Content")->activeSelf());
}

}  // namespace hs::testing
