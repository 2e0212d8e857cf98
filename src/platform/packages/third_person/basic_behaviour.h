#pragma once
// The third-person movement package's behaviour manager. It reads the
// player's movement input once a frame (the axes "Horizontal" and
// "Vertical", the button "Sprint") and hands it, with the camera the
// movement is relative to, to the behaviours on the same object (those there
// at its Start), each frame in Update while the manager and that behaviour
// are both enabled. Disabling the manager stops all steering; disabling one
// behaviour stops that one.
#include <vector>

#include "platform/core/math.h"
#include "platform/core/registry.h"
#include "platform/input/input.h"

namespace hs {

class Animator;
class BasicBehaviour;

// A way of steering the character (moving on foot, ...).
class GenericBehaviour : public Component {
    HS_COMPONENT(GenericBehaviour)
public:
    virtual void Steer(BasicBehaviour& manager, float dt) = 0;
};

class BasicBehaviour : public Component {
    HS_COMPONENT(BasicBehaviour)
public:
    Ref<Object> playerCamera;  // movement is relative to its facing; none: to the world's axes
    Ref<Animator> animator;    // none: the first in the character's children, found at Start

    float horizontal() const { return h_; }
    float vertical() const { return v_; }
    bool sprintHeld() const { return sprint_; }
    // The camera's forward and right, flattened onto the ground.
    Vec3 cameraForward() const;
    Vec3 cameraRight() const;
    Animator* characterAnimator() const { return animator.get(); }

    void Start() override;
    void Update() override;

private:
    std::vector<Ref<GenericBehaviour>> behaviours_;
    Input::Id horizontalAxis_ = 0, verticalAxis_ = 0, sprintButton_ = 0;
    float h_ = 0, v_ = 0;
    bool sprint_ = false;
};

}  // namespace hs
