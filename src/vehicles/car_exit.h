#pragma once
// Where the father stands when he gets out of the car: on the ground beside
// the driver's door (the car-door zone's side), facing the way the car faces.
// When that spot is blocked (a wall, another car, a person) or has no ground
// under it, the other door, then behind the car, then in front of it.
#include <optional>

#include "platform/core/math.h"

namespace hs {
class Engine;
class Object;
}  // namespace hs

struct CarExit {
    hs::Vec3 position;
    hs::Quat rotation;
};

// None when all four spots are blocked.
std::optional<CarExit> FindCarExit(hs::Engine& engine, const hs::Object& car,
                                   const hs::Object& doorZone);
