#pragma once
// The outcome camera's orbit: when the camera (the GameManager's
// SuccessFailCam) is first shown it places itself near the level's target
// point (or what the failure sequence asked it to circle: the father, or the
// car, wherever the level was lost), then every frame it faces that point and
// circles it about the world up axis at 20 degrees per second of game time
// (so it stands still while the outcome panels pause the game).
#include <vector>

#include "platform/core/registry.h"
#include "platform/physics/sight_line.h"

class GameManager;

class Success : public hs::Component {
    HS_COMPONENT(Success)
public:
    hs::Ref<GameManager> GM;                  // set in the scene
    std::vector<hs::Ref<hs::Object>> Target;  // per level: the point circled

    // Circles `o` instead of the level's point; asked before the camera is first shown.
    void Circle(hs::Object& o) { circled_ = &o; }

    void Start() override;
    void Update() override;

private:
    hs::Vec3 Pivot() const;  // the point faced and circled
    void KeepInSight(float dt);

    hs::Ref<hs::Object> circled_;  // instead of the level's point
    hs::Vec3 orbit_{0, 0, 0};      // the orbit's place in the open
    hs::SightKeeper sight_;
};
