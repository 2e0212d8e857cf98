#include "player/chase_camera.h"

#include <glm/geometric.hpp>

#include "level/game_manager.h"
#include "platform/core/engine.h"
#include "platform/core/time.h"

HS_REGISTER(ChaseCamera, hs::Component) {
    c.field("target", &ChaseCamera::target);
    c.field("offset", &ChaseCamera::offset);
    c.field("lookHeight", &ChaseCamera::lookHeight);
    c.field("turnWithTarget", &ChaseCamera::turnWithTarget);
}

void ChaseCamera::Start() { gm_ = GameManager::Find(engine().world()); }

// Switched back on (out of the car, after a cut-scene): it takes its place at once.
void ChaseCamera::OnEnable() { sight_.Reset(); }

void ChaseCamera::LateUpdate() {
    const hs::Object& followed = target ? *target : *hs::Ref<hs::Object>(gm_->CurrentPlayer());
    hs::Vec3 forward(0, 0, 1);
    if (turnWithTarget) {
        const hs::Vec3 f = followed.forward();
        const hs::Vec3 level(f.x, 0, f.z);
        if (glm::length(level) > 1e-4f) forward = glm::normalize(level);
    }
    const hs::Vec3 right(forward.z, 0, -forward.x);
    const hs::Vec3 base = followed.position();
    const hs::Vec3 wanted = base + right * offset.x + hs::Vec3(0, offset.y, 0) + forward * offset.z;
    const hs::Vec3 target = base + hs::Vec3(0, lookHeight, 0);
    // In front of the walls and roofs between the target and the camera.
    object().SetPosition(sight_.Place(engine(), target, wanted, time().deltaTime()));
    const hs::Vec3 look = target - object().position();
    if (glm::length(look) > 1e-6f) object().SetRotation(hs::QuatLookRotation(look));
}
