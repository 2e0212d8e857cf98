// Posing a skinned person: at rest every joint matrix leaves the mesh where
// it was bound, a clip moves the joints it keys, and a half-way blend sits
// between two poses.
#include <gtest/gtest.h>

#include "platform/core/asset.h"
#include "platform/model/model.h"
#include "platform/model/model_pose.h"

namespace hs::testing {

namespace {

const Model& Father() {
    AssetCache::Get().SetRoot(HEARTHSIDE_ASSETS_DIR);
    std::string error;
    const Model* m = AssetCache::Get().Load<Model>("models/people/father1.glb", error);
    if (!m) throw std::runtime_error(error);
    return *m;
}

float Distance(const glm::mat4& a, const glm::mat4& b) {
    float d = 0;
    for (int c = 0; c < 4; ++c) d = std::max(d, glm::length(a[c] - b[c]));
    return d;
}

}  // namespace

TEST(ModelPose, RestPoseKeepsTheBoundMesh) {
    const Model& m = Father();
    const int body = m.FindNode("Body");
    std::vector<NodePose> pose;
    RestPose(m, pose);
    std::vector<glm::mat4> joints;
    JointMatrices(m, m.nodes[size_t(body)].skin, body, pose, joints);
    ASSERT_EQ(joints.size(), m.skins[0].joints.size());
    for (size_t j = 0; j < joints.size(); ++j)
        EXPECT_LT(Distance(joints[j], glm::mat4(1)), 1e-3f) << j;
}

TEST(ModelPose, WalkSwingsTheLegsForwardAndBack) {
    const Model& m = Father();
    const int body = m.FindNode("Body");
    const int walk = m.FindClip("walk");
    ASSERT_GE(walk, 0);
    std::vector<NodePose> pose;
    RestPose(m, pose);
    SampleClip(m.clips[size_t(walk)], 0, pose);
    std::vector<glm::mat4> joints;
    JointMatrices(m, m.nodes[size_t(body)].skin, body, pose, joints);
    // Where each shin's ankle goes: at the walk's first key the left foot is
    // ahead (+z) and the right behind.
    auto ankle = [&](const char* bone) {
        const int node = m.FindNode(bone);
        size_t j = 0;
        while (m.skins[0].joints[j] != node) ++j;
        Vec3 rest = Vec3(m.RestMatrix(node) * glm::vec4(0, 0, 0, 1));
        Vec3 low = rest - Vec3(0, 0.35f, 0);
        return Vec3(joints[j] * glm::vec4(low, 1));
    };
    EXPECT_GT(ankle("LegLower.L").z, 0.1f);
    EXPECT_LT(ankle("LegLower.R").z, -0.1f);
    // The model's left is the game's -x.
    EXPECT_LT(ankle("LegLower.L").x, 0);
}

TEST(ModelPose, BlendingHalfWayMeetsInTheMiddle) {
    std::vector<NodePose> a(1), b(1);
    b[0].translation = Vec3(2, 0, 0);
    b[0].rotation = QuatAngleAxis(90, Vec3(0, 1, 0));
    BlendPoses(a, b, 0.5f);
    EXPECT_NEAR(a[0].translation.x, 1, 1e-5f);
    EXPECT_NEAR(glm::degrees(glm::angle(a[0].rotation)), 45, 1e-3f);
}

}  // namespace hs::testing
