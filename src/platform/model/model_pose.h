#pragma once
// Posing a model's nodes: a clip sampled at a moment, two poses blended for
// a cross-fade, and the joint matrices the skinning vertex stage takes.
// Pure functions over a Model, so poses are testable without a window.
#include <vector>

#include <glm/mat4x4.hpp>

#include "platform/model/model.h"

namespace hs {

struct NodePose {
    Vec3 translation{0};
    Quat rotation{1, 0, 0, 0};
    Vec3 scale{1};
};

// Every node at its rest transform.
void RestPose(const Model& model, std::vector<NodePose>& out);
// The clip's channels at `seconds` (clamped to the clip) over `out`, which
// holds one entry per node; nodes the clip does not move keep their entry.
void SampleClip(const ModelClip& clip, float seconds, std::vector<NodePose>& out);
// `from` moved towards `to` by `weight` (0: from, 1: to), into `from`.
void BlendPoses(std::vector<NodePose>& from, const std::vector<NodePose>& to, float weight);

// The skin's joint matrices for drawing its mesh at the mesh node's place:
// vertex to mesh-node space, through each joint's posed transform.
void JointMatrices(const Model& model, int skin, int meshNode, const std::vector<NodePose>& pose,
                   std::vector<glm::mat4>& out);

}  // namespace hs
