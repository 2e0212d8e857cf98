// The flights of the cut-scene cameras: the director's six movements in the
// camera's own axes, with their speeds run down in the order that matters,
// and the self-flying CutScene1.
#include <gtest/gtest.h>

#include <vector>

#include "platform/render/camera.h"
#include "story/cut_scene1.h"
#include "story/cut_scene_manager.h"
#include "story_fixture.h"

namespace hs::testing {

struct Movement {
    const char* name;
    bool CameraClass::*flag;
    float CameraClass::*speed;
    // Where one frame of 0.1 s takes a camera at the origin that turns to
    // face +x first: its own right is then world -z. Right and back move with
    // the speed before the frame's decrease (10 units per second: 1 unit),
    // the others with the speed after it (9: 0.9 units).
    Vec3 moved;
};

const Movement kMovements[] = {
    {"right", &CameraClass::right, &CameraClass::rightSpeed, {0, 0, -1}},
    {"left", &CameraClass::left, &CameraClass::leftSpeed, {0, 0, 0.9f}},
    {"up", &CameraClass::up, &CameraClass::upSpeed, {0, 0.9f, 0}},
    {"down", &CameraClass::down, &CameraClass::downSpeed, {0, -0.9f, 0}},
    {"Forward", &CameraClass::Forward, &CameraClass::forwardSpeed, {0.9f, 0, 0}},
    {"Back", &CameraClass::Back, &CameraClass::backSpeed, {-1, 0, 0}},
};

class DirectorFlightTest : public StoryTest {
protected:
    // A director on level 0 with one shot of SceneTime 1 that faces a target
    // on +x, all speeds 10 and the given movements switched on.
    CutSceneManager& Director(const std::vector<const Movement*>& on) {
        camera_ = &Add("ShotCam", {0, 0, 0}, false);
        camera_->AddComponent<Camera>();
        CameraClass shot;
        shot.Camera = camera_;
        shot.Target = &Add("Target", {10, 0, 0});
        shot.SceneTime = 1;
        for (const Movement& m : kMovements) shot.*m.speed = 10;
        for (const Movement* m : on) shot.*m->flag = true;
        auto* director = Add("Director").AddComponent<CutSceneManager>();
        director->CamNo.resize(1);
        director->CamNo[0].Cam = {shot};
        return *director;
    }
    Object* camera_ = nullptr;
};

TEST_F(DirectorFlightTest, EachMovementInTheCamerasOwnAxesAfterTheTurn) {
    for (const Movement& m : kMovements) {
        SCOPED_TRACE(m.name);
        CutSceneManager& director = Director({&m});
        Frames(1, 0.1);
        EXPECT_TRUE(Near(camera_->position(), m.moved));
        EXPECT_FLOAT_EQ(director.CamNo[0].Cam[0].*m.speed, 9);
        EXPECT_TRUE(Near(camera_->forward(), {1, 0, 0}));
        director.SetEnabled(false);  // the next row gets a director of its own
    }
}

TEST_F(DirectorFlightTest, AllSixCombine) {
    std::vector<const Movement*> all;
    for (const Movement& m : kMovements) all.push_back(&m);
    CutSceneManager& director = Director(all);
    Frames(1, 0.1);
    EXPECT_TRUE(Near(camera_->position(), {-0.1f, 0, -0.1f}));
    for (const Movement& m : kMovements)
        EXPECT_FLOAT_EQ(director.CamNo[0].Cam[0].*m.speed, 9) << m.name;
}

TEST_F(DirectorFlightTest, SpeedsRunDownAtTheRateOfTheShotTheyWereCopiedFrom) {
    CutSceneManager& director = Director({&kMovements[4]});
    Frames(1, 0.1);
    EXPECT_FLOAT_EQ(director.ForwardSpeed, 10);
    // The start speed sets the rate, not the current speed: linear, past 0.
    Frames(14, 0.1);
    EXPECT_NEAR(director.CamNo[0].Cam[0].forwardSpeed, -5, 1e-4);
}

TEST_F(StoryTest, CutScene1RisesSlowerAndDriftsRight) {
    Object& camera = Add("FlyCam");
    auto* fly = camera.AddComponent<CutScene1>();
    // Far ahead, so that facing it hardly turns the camera while it moves.
    fly->Target = &Add("Horizon", {0, 0, 10000});
    Seconds(4);
    EXPECT_NEAR(fly->val, 4, 1e-3);
    EXPECT_NEAR(camera.position().x, 8, 0.01);
    // The rise: 6 units per second falling by 0.5 each second, sampled per frame.
    EXPECT_NEAR(camera.position().y, 20, 0.05);
    Seconds(12);
    EXPECT_LT(fly->val, 0);
}

}  // namespace hs::testing
