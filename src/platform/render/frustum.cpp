/*
 * Reads six clip planes from a view-projection matrix and tests spheres against them. The planes
 * stand in a fixed order, with near and far last, which Between relies on.
 */
#include "platform/render/frustum.h"

#include <algorithm>

namespace hs {

Frustum::Frustum(const glm::mat4& m) {
    // glm indexes columns first, so a row is gathered across them.
    auto row = [&](int i) { return glm::vec4(m[0][i], m[1][i], m[2][i], m[3][i]); };
    const glm::vec4 x = row(0), y = row(1), z = row(2), w = row(3);
    planes_ = {w + x, w - x, w + y, w - y, w + z, w - z};
    // Unit normals make the plane tests true distances, comparable with a radius.
    for (glm::vec4& p : planes_) p /= glm::length(glm::vec3(p));
}

bool Frustum::Touches(Vec3 centre, float radius) const {
    for (const glm::vec4& p : planes_)
        if (glm::dot(glm::vec3(p), centre) + p.w < -radius) return false;
    return true;
}

bool Frustum::TouchesAlong(Vec3 centre, float radius, Vec3 dir, float length) const {
    for (const glm::vec4& p : planes_) {
        const float start = glm::dot(glm::vec3(p), centre) + p.w;
        const float end = start + length * glm::dot(glm::vec3(p), dir);
        // Distance changes linearly along the path, so the larger end decides for all of it.
        if (std::max(start, end) < -radius) return false;
    }
    return true;
}

Frustum Frustum::Between(Vec3 eye, Vec3 forward, float nearDepth, float farDepth) const {
    Frustum f = *this;
    const float depth = glm::dot(forward, eye);
    f.planes_[4] = glm::vec4(forward, -(depth + nearDepth));
    f.planes_[5] = glm::vec4(-forward, depth + farDepth);
    return f;
}

}  // namespace hs
