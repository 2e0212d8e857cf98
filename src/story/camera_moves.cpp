/*
 * Stateless transform helpers; each call starts from the object's current pose, so repeated calls
 * add up.
 */
#include "story/camera_moves.h"

#include <glm/geometric.hpp>

using hs::Vec3;

void FacePoint(hs::Object& o, const Vec3& point) {
    Vec3 towards = point - o.position();
    // Too short a vector gives no direction to look in.
    if (glm::length(towards) < 1e-6f) return;
    o.SetRotation(hs::QuatLookRotation(towards));
}

void MoveInOwnAxes(hs::Object& o, const Vec3& localDirection, float distance) {
    o.SetPosition(o.position() + o.TransformDirection(localDirection) * distance);
}

void OrbitAboutWorldUp(hs::Object& o, const Vec3& pivot, float degrees) {
    hs::Quat turn = hs::QuatAngleAxis(degrees, Vec3(0, 1, 0));
    // Only the offset from the pivot is turned, so distance and height stay: 3 to one side becomes
    // 3 to the other after 180 degrees.
    o.SetPosition(pivot + turn * (o.position() - pivot));
    o.SetRotation(turn * o.rotation());
}
