/*
 * Reads the movement axes and the sprint button once per frame, then calls Steer() on the enabled
 * behaviours that Start found on the same object. They read the input and the camera's directions
 * back through the manager, so they share one set of values per frame.
 */
#include "platform/packages/third_person/basic_behaviour.h"

#include "platform/anim/animator.h"
#include "platform/core/engine.h"
#include "platform/core/object.h"
#include "platform/core/time.h"

namespace hs {

HS_REGISTER(GenericBehaviour, Component) {}

HS_REGISTER(BasicBehaviour, Component) {
    c.field("playerCamera", &BasicBehaviour::playerCamera);
    c.field("animator", &BasicBehaviour::animator);
}

void BasicBehaviour::Start() {
    Input& input = engine().input();
    horizontalAxis_ = input.Axis("Horizontal");
    verticalAxis_ = input.Axis("Vertical");
    sprintButton_ = input.Button("Sprint");
    if (!animator) animator = object().GetComponentInChildren<Animator>();
    for (auto& c : object().components())
        if (auto* b = dynamic_cast<GenericBehaviour*>(c.get())) behaviours_.emplace_back(b);
}

// Drops the height and rescales to length 1. A nearly vertical vector has no usable heading and
// gives the fallback, which also avoids dividing by almost zero.
static Vec3 Flat(const Vec3& v, const Vec3& fallback) {
    Vec3 f(v.x, 0, v.z);
    float len = glm::length(f);
    return len > 1e-4f ? f / len : fallback;
}

Vec3 BasicBehaviour::cameraForward() const {
    Object* cam = playerCamera.get();
    // A camera looking straight down has no forward on the ground, so its up vector stands in.
    return cam ? Flat(cam->forward(), Flat(cam->up(), {0, 0, 1})) : Vec3(0, 0, 1);
}

Vec3 BasicBehaviour::cameraRight() const {
    Object* cam = playerCamera.get();
    return cam ? Flat(cam->right(), {1, 0, 0}) : Vec3(1, 0, 0);
}

void BasicBehaviour::Update() {
    const Input& input = engine().input();
    h_ = input.GetAxis(horizontalAxis_);
    v_ = input.GetAxis(verticalAxis_);
    sprint_ = input.GetButton(sprintButton_);
    float dt = time().deltaTime();
    for (auto& ref : behaviours_)
        if (GenericBehaviour* b = ref.get(); b && b->enabled()) b->Steer(*this, dt);
}

}  // namespace hs
