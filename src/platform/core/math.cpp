/*
 * Converts between Euler degrees and quaternions and builds look rotations. EulerFromQuat undoes
 * the Y * X * Z product of QuatFromEuler, so the order can't change in one alone.
 */
#include "platform/core/math.h"

#include <cmath>

namespace hs {

Quat QuatAngleAxis(float degrees, const Vec3& axis) {
    return glm::angleAxis(glm::radians(degrees), glm::normalize(axis));
}

Quat QuatFromEuler(const Vec3& d) {
    return QuatAngleAxis(d.y, {0, 1, 0}) * QuatAngleAxis(d.x, {1, 0, 0}) *
           QuatAngleAxis(d.z, {0, 0, 1});
}

static float Wrap360(float a) {
    a = std::fmod(a, 360.0f);
    // fmod keeps the sign: -30 stays -30 and becomes 330 here.
    if (a < 0) a += 360.0f;
    if (a >= 359.9995f) a = 0;  // rounding must not turn 0 into 360
    return a;
}

Vec3 EulerFromQuat(const Quat& qIn) {
    // Inverse of Y * X * Z: read the rotated axes back.
    Quat q = glm::normalize(qIn);
    glm::mat3 m = glm::mat3_cast(q);
    // m[col][row]; forward = m[2], up = m[1], right = m[0].
    float sx = -m[2][1];
    // Rounding can push the sine just past 1, where asin would give NaN.
    sx = std::fmax(-1.0f, std::fmin(1.0f, sx));
    float x = std::asin(sx);
    float y, z;
    if (std::fabs(sx) < 0.9999f) {
        y = std::atan2(m[2][0], m[2][2]);
        z = std::atan2(m[0][1], m[1][1]);
    } else {
        // Looking straight up or down, y and z turn about the same line, so y takes the whole
        // turn.
        y = std::atan2(-m[0][2], m[0][0]);
        z = 0;
    }
    return {Wrap360(glm::degrees(x)), Wrap360(glm::degrees(y)), Wrap360(glm::degrees(z))};
}

Quat QuatLookRotation(const Vec3& forward, const Vec3& up) {
    if (glm::length(forward) < 1e-6f) return Quat(1, 0, 0, 0);
    Vec3 f = glm::normalize(forward);
    Vec3 r = glm::cross(up, f);
    // With forward (0, 1, 0) the substitute up is (0, 0, -1), giving right (1, 0, 0).
    if (glm::length(r) < 1e-6f) r = glm::cross(Vec3(0, 0, 1) * (f.y > 0 ? -1.0f : 1.0f), f);
    r = glm::normalize(r);
    Vec3 u = glm::cross(f, r);
    glm::mat3 m(r, u, f);
    return glm::normalize(glm::quat_cast(m));
}

}  // namespace hs
