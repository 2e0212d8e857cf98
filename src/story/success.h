#pragma once
// The outcome camera's orbit: when the camera (the GameManager's
// SuccessFailCam) is first shown it places itself near the level's target
// point, then every frame it faces that point and circles it about the world
// up axis at 20 degrees per second of game time (so it stands still while
// the outcome panels pause the game).
#include <vector>

#include "platform/core/registry.h"
#include "platform/physics/sight_line.h"

class GameManager;

class Success : public hs::Component {
    HS_COMPONENT(Success)
public:
    hs::Ref<GameManager> GM;                  // set in the scene
    std::vector<hs::Ref<hs::Object>> Target;  // per level: the point circled

    void Start() override;
    void Update() override;

private:
    const hs::Object& LevelTarget() const;
    void KeepInSight(float dt);

    hs::Vec3 orbit_{0, 0, 0};  // the orbit's place in the open
    hs::SightKeeper sight_;
};
