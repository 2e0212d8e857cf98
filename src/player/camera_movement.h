#pragma once
// A drifting shot: the object glides in any of six directions of its own
// axes while it keeps facing Target. Each drift's speed dies away as it runs
// (the right drift by 1 unit per second every second, the others by 0.5),
// and once at or below zero it is no longer lowered: a speed that crossed
// zero in a frame stays slightly negative, so a drift whose flag stays set
// creeps back the other way. The speeds are used up for the rest of the scene.
#include <cstdint>

#include "platform/core/registry.h"

class GameManager;

class CameraMovement : public hs::Component {
    HS_COMPONENT(CameraMovement)
public:
    hs::Ref<hs::Object> Target;  // faced every frame
    bool CarTarget = false;      // not read
    bool right = false;
    float rightValue = 0;  // units per second
    bool left = false;
    float leftValue = 0;
    bool up = false;
    float upValue = 0;
    bool down = false;
    float DownValue = 0;
    bool forward = false;
    float forwardValue = 0;
    bool back = false;
    float backValue = 0;
    hs::Ref<GameManager> GM;  // found at scene start; not otherwise used
    int32_t SceneTime = 0;    // not read

    void Start() override;
    void Update() override;
    void SceneEnd();  // does nothing
};
