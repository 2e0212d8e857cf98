/*
 * Reads an object's world place, works out the new one and writes it back through the world
 * setters, which allow for any parent.
 */
#include "platform/core/object_moves.h"

#include <glm/geometric.hpp>

#include "platform/core/object.h"

namespace hs {

void FacePoint(Object& o, const Vec3& point) {
    const Vec3 towards = point - o.position();
    if (glm::length(towards) < 1e-6f) return;
    o.SetRotation(QuatLookRotation(towards));
}

void MoveInOwnAxes(Object& o, const Vec3& localDirection, float distance) {
    o.SetPosition(o.position() + o.TransformDirection(localDirection) * distance);
}

void TurnAboutOwnUp(Object& o, float degrees) {
    // Multiplying on the right turns about the object's own axis; OrbitAboutWorldUp multiplies on
    // the left to turn about the world's.
    o.SetRotation(o.rotation() * QuatAngleAxis(degrees, Vec3(0, 1, 0)));
}

void OrbitAboutWorldUp(Object& o, const Vec3& pivot, float degrees) {
    Quat turn = QuatAngleAxis(degrees, Vec3(0, 1, 0));
    o.SetPosition(pivot + turn * (o.position() - pivot));
    o.SetRotation(turn * o.rotation());
}

}  // namespace hs
