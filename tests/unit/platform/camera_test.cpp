// Cameras: which ones are active and the order the renderer draws them in.
#include "platform/render/camera.h"

#include <gtest/gtest.h>

#include "engine_fixture.h"
#include "platform/core/registry.h"

namespace hs::testing {

// Checks the list that ActiveCameras fills and how the viewport field is set through the class's
// field information. MakeCamera adds one object with one camera at a given depth. The order of
// these calls matters, as cameras of equal depth are expected in scene order.
class CameraTest : public EngineFixture {
protected:
    Camera* MakeCamera(const char* name, float depth, Object* parent = nullptr) {
        auto* cam = world().CreateObject(name, parent)->AddComponent<Camera>();
        cam->depth = depth;
        return cam;
    }
};

TEST_F(CameraTest, ActiveCamerasByDepthThenSceneOrder) {
    Camera* main = MakeCamera("Main", 1);
    Camera* back = MakeCamera("Back", -1);
    Camera* overlay = MakeCamera("Overlay", 1);
    MakeCamera("Disabled", 0)->SetEnabled(false);
    MakeCamera("Inactive", 0)->object().SetActive(false);
    Object* rig = world().CreateObject("Rig");
    // Enabled itself, yet left out of the list because its parent is switched off.
    MakeCamera("UnderInactive", 0, rig);
    rig->SetActive(false);
    engine().Frame(1.0 / 60);
    std::vector<Camera*> cameras{overlay};  // left over from an earlier frame: replaced
    Camera::ActiveCameras(world(), cameras);
    // Depth -1 comes first; main and overlay tie at 1 and keep the order they were created in.
    EXPECT_EQ(cameras, (std::vector<Camera*>{back, main, overlay}));

    rig->SetActive(true);
    overlay->SetEnabled(false);
    // Compares by name, as no pointer to the camera under the rig was kept.
    auto names = [&] {
        std::vector<std::string> out;
        Camera::ActiveCameras(world(), cameras);
        for (Camera* c : cameras) out.push_back(c->object().name);
        return out;
    };
    EXPECT_EQ(names(), (std::vector<std::string>{"Back", "UnderInactive", "Main"}));
}

TEST_F(CameraTest, ViewportIsARecordWithFullScreenDefaults) {
    Camera* cam = MakeCamera("Split", 0);
    const FieldInfo* viewport = cam->classInfo().FindField("viewport");
    ASSERT_NE(viewport, nullptr);
    // Only the fields given change, as a scene file or the scenario language writes them.
    ASSERT_EQ(viewport->set(cam, Value(Value::Record{{"width", Value(0.5)}})), "");
    EXPECT_EQ(cam->viewport.x, 0);
    EXPECT_EQ(cam->viewport.y, 0);
    EXPECT_EQ(cam->viewport.width, 0.5f);
    EXPECT_EQ(cam->viewport.height, 1);
    // A key the record does not have gives a non-empty error text, where success gives an empty
    // one.
    EXPECT_NE(viewport->set(cam, Value(Value::Record{{"w", Value(0.5)}})), "");
}

}  // namespace hs::testing
