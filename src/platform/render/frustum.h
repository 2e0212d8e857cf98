#pragma once
// The six planes of a view's clip volume in world space, read from its
// view-projection matrix (a perspective camera or an orthographic light), to
// tell which bounding spheres can be seen.
#include <array>

#include <glm/mat4x4.hpp>
#include <glm/vec4.hpp>

#include "platform/core/math.h"

namespace hs {

class Frustum {
public:
    // Clip space z from -w to w (the OpenGL convention the renderer uses).
    explicit Frustum(const glm::mat4& viewProj);

    // False only when the sphere lies wholly outside one plane.
    bool Touches(Vec3 centre, float radius) const;

private:
    std::array<glm::vec4, 6> planes_;  // xyz: inward normal (unit), w: offset
};

}  // namespace hs
