#pragma once
// The walker: sits on a walking character next to its NavMeshAgent and,
// every frame while enabled, sends the agent to Destination's current
// position (so a moving destination is followed) and keeps the walking
// animation in step: "run" in level 16 and "walk" elsewhere while farther
// than StopingDistance, both off once within it. The dog walker only follows
// its destination and touches no animation flag. Activities and the
// destination triggers send walkers by setting Destination and enabling the
// walker and its agent.
#include "platform/anim/animator.h"
#include "platform/core/registry.h"
#include "platform/core/scene_access.h"
#include "platform/nav/nav_mesh_agent.h"

class GameManager;

class NavMeshTest : public hs::Component {
    HS_COMPONENT(NavMeshTest)
public:
    hs::Ref<hs::NavMeshAgent> agent;  // on the same object, looked up when the scene starts
    hs::Ref<hs::Object> Destination;
    float distance = 0;  // straight-line, to Destination; refreshed every frame (not for the dog)
    hs::Ref<hs::Object> temp;  // not read
    hs::Ref<GameManager> GM;
    bool dog = false;
    float StopingDistance = 0;

    void Start() override;
    void Update() override;

private:
    // The character's "walk" and "run", resolved at the scene start (the dog
    // has none).
    hs::AnimatorFlag walk_, run_;
};
