#pragma once
// The goalkeeper's patrol along its goal line, driven by the keeper's own
// Animator: the keeper's place is a function of the time into its current
// state, so it sways from post to post while the Animator runs and stands
// where it is while the Animator is disabled (the football match freezes it
// for the flight of each kick). The sway is a sine about the place the
// keeper starts at, along `line` (world axes), `reach` metres either way,
// one sway every `loops` plays of the state's clip.
#include "platform/anim/animator.h"
#include "platform/core/registry.h"

class KeeperPatrol : public hs::Component {
    HS_COMPONENT(KeeperPatrol)
public:
    hs::Vec3 line{0, 0, 1};
    float reach = 2;
    float loops = 2;

    // The offset from the middle of the line after `stateTime` plays of the clip.
    hs::Vec3 Offset(float stateTime) const;

    void Start() override;
    void Update() override;

private:
    hs::Ref<hs::Animator> animator_;
    hs::Vec3 middle_{0, 0, 0};
};
