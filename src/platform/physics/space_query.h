#pragma once
// Questions about the space around a point, answered from the physics world
// as it stood after its last step: where the ground lies, and whether a
// standing figure fits. Trigger volumes are empty space to both.
#include <optional>

#include "platform/core/math.h"

namespace hs {

class PhysicsWorld;

// The height of the first solid surface straight below `from`, within
// `depth` metres; none when there is none.
std::optional<float> GroundBelow(PhysicsWorld& physics, const Vec3& from, float depth);

// Whether an upright capsule of `radius` and `height` with its bottom at
// `feet` stays clear of every solid collider, body and character.
bool CapsuleFits(PhysicsWorld& physics, const Vec3& feet, float radius, float height);

}  // namespace hs
