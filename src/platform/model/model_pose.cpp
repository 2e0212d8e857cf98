/*
 * Turns a model and a moment into skinning matrices, in steps that share arrays of poses indexed
 * by node. RestPose goes first, since it sizes the array and fills in what a clip leaves alone.
 * Clips are sampled over it, two such arrays may be blended, and the last step chains parent
 * transforms into one matrix per joint.
 */
#include "platform/model/model_pose.h"

#include <algorithm>

namespace hs {

void RestPose(const Model& model, std::vector<NodePose>& out) {
    out.resize(model.nodes.size());
    for (size_t i = 0; i < model.nodes.size(); ++i) {
        const ModelNode& n = model.nodes[i];
        out[i] = {n.translation, n.rotation, n.scale};
    }
}

namespace {

glm::vec4 Sample(const ModelChannel& c, float t, bool rotation) {
    const auto& times = c.times;
    if (times.empty()) return glm::vec4(0);
    if (t <= times.front()) return c.values.front();
    if (t >= times.back()) return c.values.back();
    // The two returns above keep k between 1 and size - 1, so both neighbouring keys exist. With
    // keys at 0, 1 and 3 s, t = 1.5 gives k = 2 and a weight of 0.5 / 2 = 0.25.
    size_t k = size_t(std::upper_bound(times.begin(), times.end(), t) - times.begin());
    const glm::vec4 &a = c.values[k - 1], &b = c.values[k];
    if (c.step) return a;
    float span = times[k] - times[k - 1];
    float w = span > 0 ? (t - times[k - 1]) / span : 0;
    if (!rotation) return glm::mix(a, b, w);
    Quat qa(a.w, a.x, a.y, a.z), qb(b.w, b.x, b.y, b.z);
    Quat q = glm::slerp(qa, qb, w);
    return {q.x, q.y, q.z, q.w};
}

}  // namespace

void SampleClip(const ModelClip& clip, float seconds, std::vector<NodePose>& out) {
    for (const ModelChannel& c : clip.channels) {
        // A negative node becomes a huge size_t, so it is skipped here too.
        if (size_t(c.node) >= out.size()) continue;
        NodePose& p = out[size_t(c.node)];
        switch (c.path) {
            case ModelChannel::Path::Translation:
                p.translation = Vec3(Sample(c, seconds, false));
                break;
            case ModelChannel::Path::Scale:
                p.scale = Vec3(Sample(c, seconds, false));
                break;
            case ModelChannel::Path::Rotation: {
                glm::vec4 v = Sample(c, seconds, true);
                p.rotation = glm::normalize(Quat(v.w, v.x, v.y, v.z));
                break;
            }
        }
    }
}

void BlendPoses(std::vector<NodePose>& from, const std::vector<NodePose>& to, float weight) {
    const float w = std::clamp(weight, 0.0f, 1.0f);
    for (size_t i = 0; i < from.size() && i < to.size(); ++i) {
        from[i].translation = glm::mix(from[i].translation, to[i].translation, w);
        from[i].scale = glm::mix(from[i].scale, to[i].scale, w);
        from[i].rotation = glm::slerp(from[i].rotation, to[i].rotation, w);
    }
}

void JointMatrices(const Model& model, int skin, int meshNode, const std::vector<NodePose>& pose,
                   std::vector<glm::mat4>& out) {
    auto global = [&](int node) {
        glm::mat4 m(1);
        // Each parent multiplies from the left, so the root's transform is applied last.
        for (int n = node; n >= 0; n = model.nodes[size_t(n)].parent) {
            const NodePose& p = pose[size_t(n)];
            m = LocalMatrix(p.translation, p.rotation, p.scale) * m;
        }
        return m;
    };
    const ModelSkin& s = model.skins[size_t(skin)];
    // Takes out the mesh node's own posed placement; the inverse exists only while no scale from
    // that node up to its root is zero.
    const glm::mat4 toMesh = glm::inverse(global(meshNode));
    out.resize(s.joints.size());
    for (size_t j = 0; j < s.joints.size(); ++j)
        out[j] = toMesh * global(s.joints[j]) * s.inverseBind[j];
}

}  // namespace hs
