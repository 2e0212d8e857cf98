#pragma once
// A character built of primitives (body, head, arms, legs) standing on its
// object's origin and facing its forward. Each frame it shows the pose of its
// animation controller's state and flags (figure_pose.h): the Animator on
// `animator`, or else on its own object or the nearest parent that has one.
// Without one it stands idle; `pose`, when set, names the state to show
// instead. Outfits are its `outfit` material.
//
// With a `model` (a person of assets/models/people) the figure is that
// skinned model instead, scaled to `height`: its "Body" mesh posed from the
// same controller (skin_poser.h), the outfit on its "Shirt" material, and
// its mouth moving while `talking` is set. The colour fields then go unused:
// the model has its own.
#include <string>
#include <vector>

#include <glm/mat4x4.hpp>

#include "platform/core/component.h"
#include "platform/core/handle.h"
#include "platform/model/model.h"
#include "platform/model/skin_poser.h"
#include "platform/render/figure_pose.h"
#include "platform/render/material.h"
#include "platform/render/primitives.h"

namespace hs {

class Animator;
struct AnimationSet;

struct FigurePart {
    Primitive shape;
    glm::mat4 local;  // relative to the figure's object
    Material material;
};

class CharacterFigure : public Component {
    HS_COMPONENT(CharacterFigure)
public:
    float height = 1.8f;
    Vec3 skin{0.93f, 0.76f, 0.62f};
    Vec3 hair{0.25f, 0.17f, 0.10f};
    Material outfit{{0.25f, 0.45f, 0.75f}};  // shirt and sleeves
    Vec3 trousers{0.20f, 0.22f, 0.30f};
    std::string pose;      // a state name to show instead of the controller's
    Ref<Object> animator;  // the object with the animation controller; empty: this one or a parent
    const Model* model = nullptr;
    bool talking = false;

    // The parts at game time `t`, replacing the contents of `out`.
    void BuildParts(float t, std::vector<FigurePart>& out) const;
    PoseChoice CurrentChoice() const;

    // For a figure with a model: its body mesh (nullptr when the model has
    // none), the joint matrices at game time `t`, and the matrix from the
    // model's own size to `height`.
    const ModelMeshData* ModelBody() const;
    void PoseModel(float t, std::vector<glm::mat4>& joints) const;
    glm::mat4 ModelScale() const;
    int ShirtMaterial() const { return ModelBody() ? shirt_ : -1; }

private:
    AnimationView Read(Animator& a) const;
    mutable const AnimationSet* flagsOf_ = nullptr;
    mutable int flagIds_[5] = {-1, -1, -1, -1, -1};
    mutable const Model* bound_ = nullptr;
    mutable int body_ = -1, shirt_ = -1;
    mutable float modelHeight_ = 1.8f;
    mutable SkinPoser poser_;
};

}  // namespace hs
