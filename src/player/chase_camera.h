#pragma once
// The level's follow cameras: after every frame the object is put at
// `offset` from its target and turned to look at a point `lookHeight` above
// it. The offset is in world axes, or, with turnWithTarget, in the target's
// turn about the vertical (so a car's pitch and roll do not shake it). The
// walking camera keeps its own heading, since the player walks relative to
// it; the car camera rides behind the car. Without a target it follows the
// level controller's current player character, whichever the shop selected.
// Walls and roofs between the target and the camera pull it in front of them.
#include "platform/core/registry.h"
#include "platform/physics/sight_line.h"

class GameManager;

class ChaseCamera : public hs::Component {
    HS_COMPONENT(ChaseCamera)
public:
    hs::Ref<hs::Object> target;
    hs::Vec3 offset{0, 3, -6};  // metres: right, up, forward
    float lookHeight = 1.5f;    // metres above the target's origin
    bool turnWithTarget = false;

    void Start() override;
    void OnEnable() override;
    void LateUpdate() override;

private:
    hs::Ref<GameManager> gm_;
    hs::SightKeeper sight_;  // keeps the target in view past walls and roofs
};
