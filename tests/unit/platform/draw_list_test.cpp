// What a view draws: the frustum's sphere test, and the draw list's culling
// by distance and size, its batches and their order.
#include "platform/render/draw_list.h"

#include <gtest/gtest.h>

#include <glm/gtc/matrix_transform.hpp>

#include "platform/render/gpu.h"

namespace hs::testing {

namespace {

// A camera at the origin looking along +z, 90 degrees wide, 1 to 100 m.
glm::mat4 CameraViewProj() {
    return glm::perspectiveLH_NO(glm::radians(90.0f), 1.0f, 1.0f, 100.0f) *
           glm::lookAtLH(Vec3(0), Vec3(0, 0, 1), Vec3(0, 1, 0));
}

glm::mat4 At(Vec3 p, float scale = 1) {
    return glm::scale(glm::translate(glm::mat4(1), p), Vec3(scale));
}

}  // namespace

TEST(FrustumTest, SpheresInsideTouchingAndOutside) {
    const Frustum f(CameraViewProj());
    struct Case {
        const char* what;
        Vec3 centre;
        float radius;
        bool touches;
    } cases[] = {
        {"ahead", {0, 0, 10}, 0.5f, true},
        {"behind", {0, 0, -10}, 0.5f, false},
        {"behind but reaching past the eye", {0, 0, -1}, 2.5f, true},
        {"beyond the far plane", {0, 0, 102}, 1, false},
        {"across the far plane", {0, 0, 100.5f}, 1, true},
        {"left, outside the 45 degree edge", {-12, 0, 10}, 1, false},
        {"left, across the edge", {-10.5f, 0, 10}, 1, true},
        {"above, outside", {0, 12, 10}, 1, false},
        {"huge, around the camera", {0, 0, 0}, 500, true},
    };
    for (const Case& c : cases) EXPECT_EQ(f.Touches(c.centre, c.radius), c.touches) << c.what;
}

TEST(FrustumTest, SpheresMovedAlongARay) {
    // The sun's ray here runs towards +x and down at 45 degrees.
    const Frustum f(CameraViewProj());
    const Vec3 ray = glm::normalize(Vec3(1, -1, 0));
    struct Case {
        const char* what;
        Vec3 centre;
        float length;
        bool touches;
    } cases[] = {
        {"left of the view, the ray carrying it in", {-13, 0, 10}, 6, true},
        {"left of the view, the ray too short", {-13, 0, 10}, 1, false},
        {"right of the view, the ray carrying it away", {13, 0, 10}, 50, false},
        {"inside, not moved", {0, 0, 10}, 0, true},
    };
    for (const Case& c : cases)
        EXPECT_EQ(f.TouchesAlong(c.centre, 1, ray, c.length), c.touches) << c.what;
}

TEST(FrustumTest, SliceBetweenDepths) {
    const Frustum slice = Frustum(CameraViewProj()).Between(Vec3(0), Vec3(0, 0, 1), 10, 30);
    EXPECT_FALSE(slice.Touches({0, 0, 5}, 1));
    EXPECT_TRUE(slice.Touches({0, 0, 20}, 1));
    EXPECT_TRUE(slice.Touches({0, 0, 30.5f}, 1));
    EXPECT_FALSE(slice.Touches({0, 0, 40}, 1));
    EXPECT_FALSE(slice.Touches({-25, 0, 20}, 1));  // the sides still hold
}

class DrawListTest : public ::testing::Test {
protected:
    // Meshes and textures are only told apart here; none goes to a GPU.
    gl::Mesh box, sphere;
    gl::Texture plain, checker;
    DrawList list;
    Frustum view{CameraViewProj()};

    void Add(const gl::Mesh& mesh, const gl::Texture& texture, Vec3 at, float radius = 0.5f,
             bool casts = true) {
        list.Add(mesh, 1, texture, At(at, radius), Vec3(1), 1, casts);
    }
    // The z of each selected instance, batch by batch.
    std::vector<std::vector<float>> Selected() {
        std::vector<std::vector<float>> out;
        for (const Batch& b : list.batches()) {
            out.emplace_back();
            for (uint32_t i = b.first; i < b.first + b.count; ++i)
                out.back().push_back(list.instances()[i].model[3].z);
        }
        return out;
    }
};

TEST_F(DrawListTest, BatchesByMeshAndTextureNearToFar) {
    Add(box, plain, {0, 0, 30});
    Add(sphere, plain, {0, 0, 20});
    Add(box, checker, {0, 0, 25});
    Add(box, plain, {0, 0, 10});
    Add(box, plain, {0, 0, -10});  // behind the camera
    list.Select(view, {});
    EXPECT_EQ(Selected(), (std::vector<std::vector<float>>{{10, 30}, {25}, {20}}));
    EXPECT_EQ(list.batches()[0].mesh, &box);
    EXPECT_EQ(list.batches()[1].look, &checker);
    EXPECT_EQ(list.batches()[2].mesh, &sphere);
}

TEST_F(DrawListTest, FarAndSmallThingsAreLeftOut) {
    Add(box, plain, {0, 0, 50}, 0.2f);  // 0.2 m at 50 m: smaller than 1 m at 200 m
    Add(box, plain, {0, 0, 60}, 5);     // large at the same distance stays
    Add(box, plain, {0, 0, 95}, 2);     // beyond `farthest` on its near side
    Add(box, plain, {0, 0, 89}, 2);     // its near side within
    Reach reach;
    reach.farthest = 88;
    reach.smallest = 1 / 200.0f;
    list.Select(view, reach);
    EXPECT_EQ(Selected(), (std::vector<std::vector<float>>{{60, 89}}));
}

TEST_F(DrawListTest, InstancesWithTheirOwnSpheresAndTags) {
    // Two copies of one model mesh painted alike batch together, whatever
    // their tags; a third painted otherwise has a batch of its own. The
    // sphere given, not the matrix, decides what is seen.
    int mesh = 0, look = 0, otherLook = 0;
    const InstanceData data{At({0, 0, 500}), glm::vec4(1)};
    list.Add(&mesh, &look, 7, {0, 0, 10}, 1, data);
    list.Add(&mesh, &otherLook, 8, {0, 0, 20}, 1, data);
    list.Add(&mesh, &look, 9, {0, 0, 30}, 1, data);
    list.Add(&mesh, &look, 10, {0, 0, -30}, 1, data);  // behind the camera
    list.Select(view, {});
    ASSERT_EQ(list.batches().size(), 2u);
    EXPECT_EQ(list.batches()[0].look, &look);
    EXPECT_EQ(list.batches()[0].tag, 7u);
    EXPECT_EQ(list.batches()[0].count, 2u);
    EXPECT_EQ(list.batches()[1].tag, 8u);
}

TEST_F(DrawListTest, ShadowCastersOnlyWhereTheirShadowFalls) {
    // The sun shines towards +x and down at 45 degrees; the view looks along
    // +z over ground at y = -5. The shadow pass's own box takes everything.
    const Frustum everything(glm::orthoLH_NO(-500.0f, 500.0f, -500.0f, 500.0f, -500.0f, 500.0f));
    Add(box, plain, {0, -5, 10}, 0.5f, /*casts=*/false);  // the ground
    Add(box, plain, {0, 0, 20});                          // in view
    Add(box, plain, {-33, 3, 30});                        // left of the view: its shadow falls in
    Add(box, plain, {-70, 3, 40});  // far left: its shadow reaches the ground first
    Add(box, plain, {60, 3, 50});   // right of the view: its shadow falls away
    Add(box, plain, {0, 0, -20});   // behind the camera
    const Frustum slice = view.Between(Vec3(0), Vec3(0, 0, 1), 1, 90);
    EXPECT_EQ(list.Floor(slice), -5);
    Reach reach;
    reach.receivers = &slice;
    reach.light = glm::normalize(Vec3(1, -1, 0));
    reach.floor = list.Floor(slice);
    reach.lightReach = 80;
    list.Select(everything, reach, /*castersOnly=*/true);
    EXPECT_EQ(Selected(), (std::vector<std::vector<float>>{{20, 30}}));
}

TEST_F(DrawListTest, FloorWithoutGround) {
    const Frustum slice = view.Between(Vec3(0), Vec3(0, 0, 1), 1, 90);
    EXPECT_EQ(list.Floor(slice), DrawList::kNoFloor);
    Add(box, plain, {0, -2, 20}, 1);
    Add(box, plain, {0, -80, -20}, 1);  // lower, but outside the slice
    EXPECT_EQ(list.Floor(slice), -3);
}

TEST_F(DrawListTest, EachFrameStartsAfresh) {
    Add(box, plain, {0, 0, 10});
    list.Select(view, {});
    list.Clear();
    Add(sphere, checker, {0, 0, 12});
    list.Select(view, {});
    EXPECT_EQ(Selected(), (std::vector<std::vector<float>>{{12}}));
    EXPECT_EQ(list.batches()[0].mesh, &sphere);
}

}  // namespace hs::testing
