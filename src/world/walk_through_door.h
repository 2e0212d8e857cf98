#pragma once
// The walk-through doors: OutsideDoor and its twin InsideDoor, sharing every
// step here. When the player walks into the door's trigger volume (a
// BoxCollider on the door's own object) the volume is switched off, the door
// opens, the player is put on the doorway's centre line, turned to face the
// way through (ObjPosition's rotation) and walks for 1.5 s without steering,
// the object lists are applied, and 2 s after entering the player gets
// control back as the door closes and the volume comes back on. The twins
// differ only in the door flag of the leaf's Animator and in whether other
// characters ("OtherPlayers", open for 3 s) and "TCam" bodies (open for 2 s)
// open the door too.
#include <vector>

#include "platform/anim/animator.h"
#include "platform/core/registry.h"
#include "platform/core/scene_access.h"

class GameManager;

namespace hs {
class BoxCollider;
}

// What tells the twins apart.
struct WalkThroughKind {
    const char* doorFlag;  // on the leaf's Animator
    bool opensForOthers;   // "OtherPlayers" and "TCam" bodies open it too
};

class WalkThroughDoor : public hs::Component {
    HS_COMPONENT(WalkThroughDoor)
public:
    std::vector<hs::Ref<hs::Object>> Enables;
    std::vector<hs::Ref<hs::Object>> Disables;
    hs::Ref<hs::Animator> DoorAnim;
    hs::Ref<hs::Object> ObjPosition;  // its rotation is the way through
    hs::Ref<hs::Object> Player;       // the player body that last entered
    hs::Ref<GameManager> GM;          // looked up when the scene starts

    void Start() override;
    void OnTriggerEnter(hs::Object& other) override;
    // The direction the player is turned to walk through, from the side it comes from.
    hs::Quat WayThrough(const hs::Object& body) const;
    // The body's position moved sideways onto the centre line of the way through.
    hs::Vec3 LinedUp(const hs::Object& body, const hs::Quat& way) const;
    // Each applies its list only when the mini-map follows `Player`.
    void EnableObjects();
    void DisableObjects();
    hs::Routine CloseDoor();       // the player's pass: 1.5 s walking, 0.5 s standing
    hs::Routine OtherCloseDoor();  // another character's: 3 s
    hs::Routine TClose();          // a "TCam" body's: 2 s

protected:
    virtual const WalkThroughKind& kind() const = 0;

private:
    // The walk clip at its own speed, whatever pace the player came in at.
    static void WalkPace(hs::Animator& legs);
    bool MapFollowsPlayer() const;
    void SetVolume(bool on);
    void SetPlayerSteering(bool on);

    hs::AnimatorFlag doorFlag_;  // DoorAnim's flag of this kind of door
};

class OutsideDoor final : public WalkThroughDoor {
    HS_COMPONENT(OutsideDoor)
protected:
    const WalkThroughKind& kind() const override;
};

// Only its CloseDoor is ever started: other characters and "TCam" bodies
// do not open an inside door.
class InsideDoor final : public WalkThroughDoor {
    HS_COMPONENT(InsideDoor)
protected:
    const WalkThroughKind& kind() const override;
};
