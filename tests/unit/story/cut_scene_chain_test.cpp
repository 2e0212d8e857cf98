// The scripted cut-scenes: the camera chain stepped one call at a time, and
// the level-zone camera shot that ends in the tutorial panel.
#include <gtest/gtest.h>

#include <vector>

#include "story/add_cut_scene.h"
#include "story/cut_scenes.h"
#include "story/tutorial.h"
#include "story_fixture.h"

namespace hs::testing {

class CameraChainTest : public StoryTest {
protected:
    // A chain of `n` cameras replacing the fixture's walking camera, started.
    AddCutScene& Chain(int n) {
        for (int i = 0; i < n; ++i) cameras_.push_back(&Add("ChainCam", {}, false));
        auto* chain = Add("Chain").AddComponent<AddCutScene>();
        for (Object* c : cameras_) chain->Cameras.emplace_back(c);
        chain->MainCamera = &Main();
        Frames(1);
        return *chain;
    }
    Object& Main() { return At("/Cameras/MainCamera"); }
    // Which of the chain's cameras and the main camera are on, in that order.
    std::vector<bool> On() {
        std::vector<bool> on;
        for (Object* c : cameras_) on.push_back(c->activeSelf());
        on.push_back(Main().activeSelf());
        return on;
    }
    std::vector<Object*> cameras_;
};

TEST_F(CameraChainTest, ThreeCamerasStepOnePerCallThenHandBack) {
    AddCutScene& chain = Chain(3);
    EXPECT_EQ(On(), (std::vector<bool>{true, false, false, false}));
    EXPECT_EQ(chain.GM.get(), &gm());

    chain.abc();
    EXPECT_TRUE(At("/UI/FadeCover").activeSelf());
    Seconds(0.95);
    EXPECT_EQ(On(), (std::vector<bool>{true, false, false, false}));
    Seconds(0.1);
    EXPECT_EQ(On(), (std::vector<bool>{false, true, false, false}));
    chain.abc();
    Seconds(1.05);
    EXPECT_EQ(On(), (std::vector<bool>{false, false, true, false}));
    chain.abc();
    Seconds(1.05);
    EXPECT_EQ(On(), (std::vector<bool>{false, false, false, true}));
    EXPECT_EQ(chain.CameraCount, 2);
}

TEST_F(CameraChainTest, OneCameraHandsBackAtTheFirstStep) {
    AddCutScene& chain = Chain(1);
    chain.abc();
    Seconds(1.05);
    EXPECT_EQ(On(), (std::vector<bool>{false, true}));
    EXPECT_EQ(chain.CameraCount, 0);
}

// Two steps started within one wait both find a camera after the active one.
// The second acts once the first has reached the last camera: it hands back
// to the main camera instead of stepping past the end of the chain.
TEST_F(CameraChainTest, OverlappingStepsNeverPassTheLastCamera) {
    AddCutScene& chain = Chain(3);
    chain.abc();
    Seconds(1.05);
    chain.abc();
    chain.abc();
    Seconds(1.05);
    EXPECT_EQ(chain.CameraCount, 2);
    EXPECT_EQ(On(), (std::vector<bool>{false, false, false, true}));
    EXPECT_FALSE(ErrorLogged());
}

class ZoneShotTest : public StoryTest {
protected:
    void SetUp() override {
        StoryTest::SetUp();
        // Level 0's zone holds its scene camera as the first child of its first child.
        Object& zone = Add("Zone00");
        Object& set = *world().CreateObject("Set", &zone);
        sceneCamera_ = world().CreateObject("SceneCam", &set);
        sceneCamera_->SetActive(false);
        world().CreateObject("Other", &zone);
        gm().LevelZones = {&zone};
        shot_ = Add("Shots").AddComponent<CutScenes>();
        shot_->GM = &gm();
        Frames(1);
    }
    Object* sceneCamera_ = nullptr;
    CutScenes* shot_ = nullptr;
};

TEST_F(ZoneShotTest, SceneCameraForSixSecondsThenFadeAndTutorial) {
    Ref<Object> sceneCamera = sceneCamera_;
    shot_->StartCutScene();
    EXPECT_FALSE(At("/Cameras/MainCamera").activeSelf());
    EXPECT_TRUE(sceneCamera->activeSelf());
    Seconds(5.95);
    EXPECT_FALSE(At("/UI/FadeCover").activeSelf());
    Seconds(0.1);
    EXPECT_TRUE(At("/UI/FadeCover").activeSelf());
    EXPECT_FALSE(At("/UI/Popups/Tutorial").activeSelf());
    Seconds(1);
    EXPECT_FALSE(sceneCamera);  // destroyed: the shot plays once per level load
    EXPECT_TRUE(At("/UI/Popups").activeSelf());
    EXPECT_TRUE(At("/UI/Popups/Tutorial").activeSelf());
    // The main camera stays off until the tutorial is confirmed.
    Seconds(3);
    EXPECT_FALSE(At("/Cameras/MainCamera").activeSelf());
    At("/UI/Popups/Tutorial").GetComponent<Tutorial>()->chaloOk();
    EXPECT_TRUE(At("/Cameras/MainCamera").activeSelf());
    EXPECT_FALSE(ErrorLogged());
}

TEST_F(ZoneShotTest, ShortVariantOpensTheTutorialAfterOneSecond) {
    shot_->StartCutScene2();
    Seconds(0.95);
    EXPECT_FALSE(At("/UI/Popups/Tutorial").activeSelf());
    Seconds(0.1);
    EXPECT_TRUE(At("/UI/Popups").activeSelf());
    EXPECT_TRUE(At("/UI/Popups/Tutorial").activeSelf());
    EXPECT_FALSE(sceneCamera_->activeSelf());
}

}  // namespace hs::testing
