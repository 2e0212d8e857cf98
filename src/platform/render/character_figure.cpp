/*
 * Works out how a character looks at a given time, either as a list of primitive parts or as joint
 * matrices for a skinned model. For primitives, BuildParts gets a pose choice from CurrentChoice,
 * which reads the animator through Read, and hangs each part on one of two matrices. For a model,
 * ModelBody binds the data on first use, and the other model methods go through it. Flag ids and
 * model bindings are cached in mutable fields, so even the const methods write to the figure.
 */
#include "platform/render/character_figure.h"

#include <algorithm>
#include <functional>

#include <glm/gtc/matrix_transform.hpp>

#include "platform/anim/animator.h"
#include "platform/core/object.h"
#include "platform/core/registry.h"
#include "platform/model/model_mesh.h"

namespace hs {

HS_REGISTER(CharacterFigure, Component) {
    c.field("height", &CharacterFigure::height);
    c.field("skin", &CharacterFigure::skin);
    c.field("hair", &CharacterFigure::hair);
    c.field("outfit", &CharacterFigure::outfit);
    c.field("trousers", &CharacterFigure::trousers);
    c.field("pose", &CharacterFigure::pose);
    c.field("animator", &CharacterFigure::animator);
    c.field("model", &CharacterFigure::model);
    c.field("talking", &CharacterFigure::talking);
}

namespace {

// Read takes these by position and flagIds_ has a slot for each, so the order here must match the
// indices there.
constexpr const char* kFlags[] = {"walk", "run", "back", "idle", "tray"};

}  // namespace

// Without a controller only the state name and speed are filled in, and the flags keep their
// defaults.
AnimationView CharacterFigure::Read(Animator& a) const {
    AnimationView v;
    v.state = a.stateName();
    v.speed = a.speed;
    if (!a.controller) return v;
    // Flag ids resolved once per controller; a flag it lacks reads as off.
    if (flagsOf_ != a.controller) {
        flagsOf_ = a.controller;
        for (size_t i = 0; i < std::size(kFlags); ++i)
            flagIds_[i] = a.controller->FindFlag(kFlags[i]);
    }
    // The id is tested first, so GetBool is never asked about a flag the controller lacks.
    auto flag = [&](size_t i) { return flagIds_[i] >= 0 && a.GetBool(flagIds_[i]); };
    v.walk = flag(0);
    v.run = flag(1);
    v.back = flag(2);
    v.idle = flag(3);
    v.tray = flag(4);
    return v;
}

namespace {

// Proportions of a 1.8 m figure; the whole figure scales with `height`.
constexpr float kHip = 0.9f, kLeg = 0.88f, kShoulder = 1.46f, kArm = 0.64f;
constexpr float kHipSide = 0.11f, kShoulderSide = 0.28f;

glm::mat4 Rotate(glm::mat4 m, float degrees, Vec3 axis) {
    return glm::rotate(m, glm::radians(degrees), axis);
}

// A limb hanging from `pivot`, swung forward and spread sideways (`side` is
// +1 for the right, -1 for the left), `length` long and `thick` across.
glm::mat4 Limb(const glm::mat4& body, Vec3 pivot, float swing, float spread, float side,
               float length, float thick) {
    // These act on the capsule in reverse order: it is sized, dropped by half its length so that
    // its top meets the pivot, spread, then swung. A leg of 0.88 is scaled by 0.44 and centred
    // 0.44 below the hip. The minus sign makes a positive swing go towards +z, the figure's front.
    glm::mat4 m = glm::translate(body, pivot);
    m = Rotate(m, -swing, {1, 0, 0});
    m = Rotate(m, spread * side, {0, 0, 1});
    m = glm::translate(m, {0, -length / 2, 0});
    // A capsule is 2 m tall and 1 m across.
    return glm::scale(m, {thick, length / 2, thick});
}

Material Plain(Vec3 colour) { return Material{colour}; }

}  // namespace

PoseChoice CharacterFigure::CurrentChoice() const {
    AnimationView view;
    // A set pose bypasses the animator altogether, so its flags and speed play no part.
    if (!pose.empty()) {
        view.state = pose;
        return ChoosePose(view);
    }
    const Object* source = animator.get();
    // With `animator` set, only that object is looked at and the loop ends after one turn;
    // otherwise it climbs from this object to the root.
    for (const Object* o = source ? source : &object(); o; o = source ? nullptr : o->parent())
        if (auto* a = o->GetComponent<Animator>()) return ChoosePose(Read(*a));
    return {};
}

void CharacterFigure::BuildParts(float t, std::vector<FigurePart>& out) const {
    out.clear();
    const PoseChoice choice = CurrentChoice();
    const Pose p = EvaluatePose(choice, t);
    const float k = height / 1.8f;

    // The scale comes first, so all that follows, the pose's lift included, is in the measures of
    // a 1.8 m figure: a height of 0.9 halves everything.
    glm::mat4 root = glm::scale(glm::mat4(1), Vec3(k));
    root = glm::translate(root, {0, p.lift, 0});
    root = Rotate(root, p.turn, {0, 1, 0});
    // Lean and roll pivot at the hips, so the feet stay put.
    glm::mat4 body = glm::translate(root, {0, kHip, 0});
    body = Rotate(body, p.lean, {1, 0, 0});
    body = Rotate(body, -p.roll, {0, 0, 1});
    body = glm::translate(body, {0, -kHip, 0});

    const Material shirt = outfit;
    // The legs hang from root and so ignore lean and roll; the parts after them hang from body and
    // follow both.
    out.push_back({Primitive::Capsule,
                   Limb(root, {-kHipSide, kHip, 0}, p.hipLeft, 2, -1, kLeg, 0.17f),
                   Plain(trousers)});
    out.push_back({Primitive::Capsule,
                   Limb(root, {kHipSide, kHip, 0}, p.hipRight, 2, 1, kLeg, 0.17f),
                   Plain(trousers)});
    out.push_back({Primitive::Box,
                   glm::scale(glm::translate(body, {0, 1.19f, 0}), {0.44f, 0.62f, 0.24f}), shirt});
    out.push_back({Primitive::Box,
                   glm::scale(glm::translate(body, {0, 0.93f, 0}), {0.40f, 0.12f, 0.22f}),
                   Plain(trousers)});
    out.push_back({Primitive::Sphere, glm::scale(glm::translate(body, {0, 1.68f, 0}), Vec3(0.3f)),
                   Plain(skin)});
    out.push_back({Primitive::Sphere,
                   glm::scale(glm::translate(body, {0, 1.74f, -0.02f}), {0.31f, 0.2f, 0.31f}),
                   Plain(hair)});
    out.push_back(
        {Primitive::Capsule,
         Limb(body, {-kShoulderSide, kShoulder, 0}, p.shoulderLeft, p.spreadLeft, -1, kArm, 0.12f),
         shirt});
    out.push_back(
        {Primitive::Capsule,
         Limb(body, {kShoulderSide, kShoulder, 0}, p.shoulderRight, p.spreadRight, 1, kArm, 0.12f),
         shirt});
    // The tray is held in front of the chest and tilts with the body, not with the hands.
    if (choice.tray) {
        out.push_back({Primitive::Box,
                       glm::scale(glm::translate(body, {0, 1.42f, 0.62f}), {0.5f, 0.03f, 0.36f}),
                       Plain({0.75f, 0.75f, 0.78f})});
    }
}

}  // namespace hs

namespace hs {

const ModelMeshData* CharacterFigure::ModelBody() const {
    // Binding is redone only when the model pointer changes, so the vertex scan below is not
    // repeated each frame.
    if (bound_ != model) {
        bound_ = model;
        body_ = shirt_ = -1;
        if (model) {
            body_ = model->FindNode("Body");
            // A node without a mesh counts as no body, which keeps the mesh index used below
            // valid.
            if (body_ >= 0 && model->nodes[size_t(body_)].mesh < 0) body_ = -1;
            shirt_ = model->FindMaterial("Shirt");
            if (body_ >= 0) {
                // The model's own height: the top of its body at rest.
                float top = 0;
                for (const ModelPrimitive& p :
                     model->meshes[size_t(model->nodes[size_t(body_)].mesh)].primitives)
                    for (const ModelVertex& v : p.vertices) top = std::max(top, v.position.y);
                // A top of 0.1 or less is no usable height and would blow up the scale in
                // ModelScale, so 1.8 stands in.
                modelHeight_ = top > 0.1f ? top : 1.8f;
                poser_.Bind(*model, body_, unsigned(std::hash<std::string>{}(object().Path())));
            }
        }
    }
    return body_ >= 0 ? &model->meshes[size_t(model->nodes[size_t(body_)].mesh)] : nullptr;
}

void CharacterFigure::PoseModel(float t, std::vector<glm::mat4>& joints) const {
    // Without a body the joints are emptied, so none from an earlier call remain.
    if (!ModelBody()) return joints.clear();
    poser_.Pose(FindAnimator(object(), animator.get()), nullptr, pose, talking, 0.2f, t, joints);
}

glm::mat4 CharacterFigure::ModelScale() const {
    // Called for its side effect: it brings modelHeight_ up to date. A model 1.5 tall shown at 1.8
    // is scaled by 1.2.
    ModelBody();
    return glm::scale(glm::mat4(1), Vec3(height / modelHeight_));
}

}  // namespace hs
