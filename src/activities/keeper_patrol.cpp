/*
 * Places the keeper each frame from its Animator's time, so no position error builds up.
 */
#include "activities/keeper_patrol.h"

#include <cmath>
#include <numbers>

#include <glm/geometric.hpp>

#include "platform/core/scene_access.h"

using namespace hs;

HS_REGISTER(KeeperPatrol, Component) {
    c.field("line", &KeeperPatrol::line);
    c.field("reach", &KeeperPatrol::reach);
    c.field("loops", &KeeperPatrol::loops);
}

// With loops 2 and reach 2, stateTime 0.5 gives the full 2 m, 1 the middle and 1.5 the other end.
// `line` must not be zero, nor `loops`.
Vec3 KeeperPatrol::Offset(float stateTime) const {
    float phase = 2 * std::numbers::pi_v<float> * stateTime / loops;
    return glm::normalize(line) * (reach * std::sin(phase));
}

void KeeperPatrol::Start() {
    animator_ = &Require<Animator>(object());
    middle_ = object().position();
}

void KeeperPatrol::Update() {
    // A disabled Animator keeps its time, so the keeper stays put.
    if (!animator_->enabled()) return;
    object().SetPosition(middle_ + Offset(animator_->normalizedTime()));
}
