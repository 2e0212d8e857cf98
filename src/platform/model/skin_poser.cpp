/*
 * Chooses which clip a skinned mesh shows and at what phase, then builds its joint matrices. Bind
 * must come first, as Pose yields no joints without a bound skin. Each Pose call starts from the
 * rest pose, samples the clip named by the animator, the clip player or a fallback, fades from the
 * previous clip, and scales the eyes and mouth last. The clip shown, its phase and the fade's
 * start carry over between calls.
 */
#include "platform/model/skin_poser.h"

#include <cmath>

#include "platform/anim/animation.h"
#include "platform/anim/animator.h"

namespace hs {

namespace {

// The local axis of `node` that points most nearly along the model's up, so
// a face joint can be squashed vertically whatever its bone's orientation.
int UpAxis(const Model& m, int node) {
    // For a pure rotation the transpose is the inverse, so this brings the model's up into the
    // node's own axes. The sign is dropped because a scale acts both ways along an axis: (0.1,
    // -0.9, 0.3) picks 1.
    glm::mat3 r(m.RestMatrix(node));
    Vec3 up = glm::transpose(r) * Vec3(0, 1, 0);
    Vec3 a = glm::abs(up);
    return a.x > a.y && a.x > a.z ? 0 : (a.y >= a.z ? 1 : 2);
}

}  // namespace

bool SkinPoser::Bind(const Model& model, int meshNode, unsigned faceBeat) {
    model_ = &model;
    node_ = meshNode;
    faceBeat_ = faceBeat;
    // Forces a new name lookup, since a clip index belongs to one model.
    clipName_ = nullptr;
    clip_ = previous_ = shown_ = -1;
    if (meshNode < 0 || model.nodes[size_t(meshNode)].skin < 0) {
        model_ = nullptr;
        return false;
    }
    eyes_ = model.FindNode("Eyes");
    mouth_ = model.FindNode("Mouth");
    if (eyes_ >= 0) eyesAxis_ = UpAxis(model, eyes_);
    if (mouth_ >= 0) mouthAxis_ = UpAxis(model, mouth_);
    return true;
}

void SkinPoser::Face(float t, bool talking) {
    // A blink of 0.14 s every 3.1 to 4.6 s, each face on its own beat.
    const float period = 3.1f + float(faceBeat_ % 7) * 0.25f;
    // With faceBeat_ 9 the period is 3.6 s and the offset 3.33 s, so at t = 0.3 `at` is 0.03 and
    // the eyes are shut.
    const float at = std::fmod(t + float(faceBeat_ % 13) * 0.37f, period);
    if (eyes_ >= 0 && at < 0.14f) pose_[size_t(eyes_)].scale[eyesAxis_] *= 0.12f;
    if (mouth_ >= 0) {
        const float open =
            talking ? 0.5f + 0.5f * std::abs(std::sin(t * 11.0f) * std::sin(t * 4.3f + 1.0f))
                    : 0.0f;
        pose_[size_t(mouth_)].scale[mouthAxis_] *= 0.6f + 2.2f * open;
    }
}

void SkinPoser::Pose(const Animator* a, const Animation* player, const std::string& clipOverride,
                     bool talking, float fade, float t, std::vector<glm::mat4>& joints) {
    joints.clear();
    if (!model_) return;
    const Model& m = *model_;
    RestPose(m, pose_);
    int clip = -1;
    float phase = 0;
    if (clipOverride.empty() && a && a->controller) {
        // The clip is looked up again only when the state's clip changes.
        const std::string& name = a->clipName();
        if (&name != clipName_) {
            clipName_ = &name;
            clip_ = m.FindClip(name);
        }
        clip = clip_;
        if (clip >= 0) {
            const int k = a->controller->FindClip(name);
            const bool loop = k >= 0 && a->controller->clips[size_t(k)].loop;
            const float n = a->normalizedTime();
            // A looping clip at 2.25 wraps to 0.25, while one that does not loop holds its end at
            // 1.
            phase = (loop ? n - std::floor(n) : std::min(n, 1.0f)) * m.clips[size_t(clip)].duration;
        }
    } else if (clipOverride.empty() && player && player->clips && !player->current().empty()) {
        const std::string& name = player->current();
        if (&name != clipName_) {
            clipName_ = &name;
            clip_ = m.FindClip(name);
        }
        clip = clip_;
        if (clip >= 0) {
            const int k = player->clips->FindClip(name);
            const AnimClipInfo* info = k >= 0 ? &player->clips->clips[size_t(k)] : nullptr;
            // Normalised by the listed length, then stretched to the model's clip: 1.5 s of a
            // listed 2 s lands at 3 s in a 4 s clip.
            const float n = info && info->length > 0 ? player->currentTime() / info->length : 0;
            phase = (info && info->loop ? n - std::floor(n) : std::min(n, 1.0f)) *
                    m.clips[size_t(clip)].duration;
        }
    } else {
        clipName_ = nullptr;
        clip = m.FindClip(clipOverride.empty() ? "idle" : clipOverride);
        if (clip >= 0) {
            const float d = m.clips[size_t(clip)].duration;
            phase = d > 0 ? std::fmod(t, d) : 0;
        }
    }
    // Must run before phase_ is overwritten: it still holds the outgoing clip's last phase, where
    // that clip stays frozen during the fade.
    if (clip != shown_) {
        previous_ = shown_;
        previousPhase_ = phase_;
        fadeStart_ = t;
        shown_ = clip;
    }
    phase_ = phase;
    if (shown_ >= 0) SampleClip(m.clips[size_t(shown_)], phase_, pose_);
    const float w = fade > 0 ? (t - fadeStart_) / fade : 1;
    if (previous_ >= 0 && w < 1) {
        RestPose(m, fading_);
        SampleClip(m.clips[size_t(previous_)], previousPhase_, fading_);
        BlendPoses(fading_, pose_, w);
        pose_.swap(fading_);
    }
    // Comes after sampling and blending, which would otherwise overwrite or dilute the face's
    // scales.
    Face(t, talking);
    JointMatrices(m, m.nodes[size_t(node_)].skin, node_, pose_, joints);
}

}  // namespace hs
