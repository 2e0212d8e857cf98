#pragma once
// The third-person package's move behaviour: walks the character relative to
// the camera's facing from the movement axes, turning it to face the way it
// goes, at a walking, running or sprinting pace, and jumps on "Jump".
//
// The pace: a stick pushed less than runThreshold walks, further runs; the
// sprint button held while moving sprints. The input's length counts up to 1,
// so a diagonal is no faster than straight on. The character's Animator (the
// manager's) gets "walk" or "run" while moving, both off when still, and a
// playback speed of sprintAnimationSpeed while sprinting (1 otherwise); a
// jump plays its "Jump" state.
//
// The behaviour owns the figure only while its stick moves it, and for the
// frame the stick is let go (when it clears its flags): then the Animator's
// root motion is held (Animator::TakeMotion) and the flags and speed are its
// own. Standing, it writes no flag and leaves the root motion alone, so that
// another control (the walking sliders, a door) can walk the figure through
// its animation.
//
// The character is moved through its CharacterController when it has one
// (gravity, jumps and ground contact come from it); otherwise its position
// is set directly, level, without gravity or jumps.
#include "platform/input/input.h"
#include "platform/packages/third_person/basic_behaviour.h"

namespace hs {

struct AnimationSet;
class CharacterController;

class MoveBehaviour : public GenericBehaviour {
    HS_COMPONENT(MoveBehaviour)
public:
    float walkSpeed = 2;  // metres per second
    float runSpeed = 5;
    float sprintSpeed = 8;
    float runThreshold = 0.5f;  // input length from which the character runs
    float turnSpeed = 540;      // degrees per second
    float jumpHeight = 1.2f;
    float gravity = 20;
    float sprintAnimationSpeed = 1.5f;

    void Awake() override;
    void OnDisable() override;  // gives the root motion back
    void Steer(BasicBehaviour& manager, float dt) override;

private:
    void Animate(Animator* animator, bool moving, bool running, bool sprinting);
    void TurnTowards(const Vec3& direction, float dt);
    // Takes or gives back the root motion of the Animator on this object.
    void HoldMotion(bool hold);

    Ref<CharacterController> controller_;
    Ref<Animator> motionFrom_;  // whose root motion is held, while holding_
    bool holding_ = false;
    Input::Id jumpButton_ = 0;
    const Animator* flagsOf_ = nullptr;  // the Animator and data the flag ids belong to
    const AnimationSet* flagsSet_ = nullptr;
    int walkFlag_ = -1, runFlag_ = -1;
    float verticalSpeed_ = 0;
    bool wasMoving_ = false;  // the stick moved the figure last frame
};

}  // namespace hs
