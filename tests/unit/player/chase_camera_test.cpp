// ChaseCamera, the level's follow cameras: where it puts itself after the
// frame and what it looks at, following a target or the current player.
#include "player/chase_camera.h"

#include <gtest/gtest.h>

#include <glm/geometric.hpp>

#include "economy/in_app_purchase.h"
#include "player_fixture.h"

namespace hs::testing {

class ChaseCameraTest : public PlayerFixture {
public:
    ChaseCamera* Camera(Object* target, bool turnWithTarget) {
        return Build("Camera", {0, 0, 0},
                     [&](Object& o) {
                         auto* c = o.AddComponent<ChaseCamera>();
                         c->target = target;
                         c->offset = {1, 3, -6};
                         c->turnWithTarget = turnWithTarget;
                     })
            ->GetComponent<ChaseCamera>();
    }
    static Vec3 LooksAt(const Object& cam, const Vec3& point) {
        return glm::normalize(point - cam.position());
    }
};

TEST_F(ChaseCameraTest, KeepsItsOffsetInWorldAxesOrBehindATurnedTarget) {
    struct Case {
        bool turnWithTarget;
        Vec3 expected;  // for a target at (10, 0, 0) turned 90° right and pitched
    } const cases[] = {{false, {11, 3, -6}}, {true, {4, 3, -1}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.turnWithTarget);
        Object* car = world().CreateObject("Car");
        car->SetPosition({10, 0, 0});
        car->SetEulerAngles({10, 90, 0});  // nose down a little: the camera ignores it
        ChaseCamera* cam = Camera(car, c.turnWithTarget);
        Frames(1);
        EXPECT_LT(glm::distance(cam->object().position(), c.expected), 1e-3f);
        EXPECT_GT(glm::dot(cam->object().forward(), LooksAt(cam->object(), {10, 1.5f, 0})),
                  0.9999f);
        world().Destroy(&cam->object());
        Frames(1);
    }
}

TEST_F(ChaseCameraTest, WithoutATargetFollowsTheShopsSelectedCharacter) {
    GameManager* gm = Controller(2);
    Object* first = world().CreateObject("Father0");
    Object* second = world().CreateObject("Father1");
    second->SetPosition({-5, 0, 7});
    gm->Player = {first, second};
    const int32_t selected = InAppPurchase::ID;
    InAppPurchase::ID = 1;
    ChaseCamera* cam = Camera(nullptr, false);
    Frames(1);
    InAppPurchase::ID = selected;
    EXPECT_LT(glm::distance(cam->object().position(), Vec3(-4, 3, 1)), 1e-3f);
}

}  // namespace hs::testing
