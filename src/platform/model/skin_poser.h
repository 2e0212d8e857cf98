#pragma once
// Poses a skinned mesh of a model from an animation controller: the clip of
// the controller's state (looping as the controller's clip does) over the
// state's normalized time, so the clip follows the playback speed, with a
// cross-fade when the state changes; or the clip a clip player (Animation)
// plays. Without either it plays "idle" when the model has it. A face with "Eyes" and "Mouth"
// joints blinks every few seconds and moves its mouth while talking. One poser per drawn mesh: it
// remembers the clip it showed.
#include <string>
#include <vector>

#include <glm/mat4x4.hpp>

#include "platform/model/model.h"
#include "platform/model/model_pose.h"

namespace hs {

class Animation;
class Animator;

class SkinPoser {
public:
    // Binds the poser to a skinned mesh node; false when the node has no skinned mesh.
    bool Bind(const Model& model, int meshNode, unsigned faceBeat);
    // The joint matrices at game time `t` (seconds): `animator` and `player`
    // may be null, `clipOverride` (may be empty) names a clip to show instead.
    void Pose(const Animator* animator, const Animation* player, const std::string& clipOverride,
              bool talking, float fade, float t, std::vector<glm::mat4>& joints);

private:
    void Face(float t, bool talking);

    const Model* model_ = nullptr;
    int node_ = -1, eyes_ = -1, mouth_ = -1, eyesAxis_ = 1, mouthAxis_ = 1;
    unsigned faceBeat_ = 0;  // staggers this face's blinks from the others'
    const std::string* clipName_ = nullptr;
    int clip_ = -1, previous_ = -1, shown_ = -1;
    float phase_ = 0, previousPhase_ = 0, fadeStart_ = -1e9f;
    std::vector<NodePose> pose_, fading_;
};

}  // namespace hs
