#pragma once
// Vector and rotation types of the engine. Conventions: metres and degrees in
// data, +y up, +z forward, +x right; a positive turn about +y turns forward
// towards right (clockwise seen from above). Euler angles apply Z, then X, then Y.
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

namespace hs {

using Vec3 = glm::vec3;
using Quat = glm::quat;

Quat QuatFromEuler(const Vec3& degrees);
Vec3 EulerFromQuat(const Quat& q);  // each angle in [0, 360)
Quat QuatAngleAxis(float degrees, const Vec3& axis);
// The rotation that looks along `forward` with `up` as near to up as it can be.
Quat QuatLookRotation(const Vec3& forward, const Vec3& up = Vec3(0, 1, 0));

inline Vec3 Forward(const Quat& q) { return q * Vec3(0, 0, 1); }
inline Vec3 Right(const Quat& q) { return q * Vec3(1, 0, 0); }
inline Vec3 Up(const Quat& q) { return q * Vec3(0, 1, 0); }

}  // namespace hs
