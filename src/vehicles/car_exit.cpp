#include "vehicles/car_exit.h"

#include <cmath>

#include "platform/core/engine.h"
#include "platform/core/object.h"
#include "platform/physics/physics_world.h"
#include "platform/physics/space_query.h"

namespace {

// The father's upright size, with a little room to spare.
constexpr float kRadius = 0.4f;
constexpr float kHeight = 1.8f;
// From the car's middle to a spot clear of its nose or tail.
constexpr float kEndClearance = 3.2f;
// Rays for the ground start this far above the car's origin and reach this
// far down: a kerb or a slope under the spot still counts as ground.
constexpr float kRayStart = 1.2f;
constexpr float kRayDepth = 3.0f;
// Feet this far above the ground, so the ground itself is not in the way.
constexpr float kFootLift = 0.05f;

hs::Vec3 Flat(hs::Vec3 v) { return {v.x, 0, v.z}; }

}  // namespace

std::optional<CarExit> FindCarExit(hs::Engine& engine, const hs::Object& car,
                                   const hs::Object& doorZone) {
    hs::Vec3 centre = car.position();
    hs::Vec3 forward = Flat(car.forward());
    if (glm::length(forward) < 1e-4f) forward = hs::Vec3(0, 0, 1);
    forward = glm::normalize(forward);
    hs::Vec3 toDoor = Flat(doorZone.position() - centre);
    const hs::Vec3 candidates[] = {centre + toDoor, centre - toDoor,
                                   centre - forward * kEndClearance,
                                   centre + forward * kEndClearance};

    hs::PhysicsWorld& physics = engine.service<hs::PhysicsWorld>();
    float yaw = glm::degrees(std::atan2(forward.x, forward.z));
    for (hs::Vec3 spot : candidates) {
        auto ground = hs::GroundBelow(physics, {spot.x, centre.y + kRayStart, spot.z}, kRayDepth);
        if (!ground) continue;
        hs::Vec3 feet{spot.x, *ground, spot.z};
        if (!hs::CapsuleFits(physics, feet + hs::Vec3(0, kFootLift, 0), kRadius, kHeight)) continue;
        return CarExit{feet, hs::QuatFromEuler({0, yaw, 0})};
    }
    return std::nullopt;
}
