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
    // As Touches for the sphere moved anywhere up to `length` metres along
    // the unit `dir`: whether a shadow caster's shadow can fall inside.
    bool TouchesAlong(Vec3 centre, float radius, Vec3 dir, float length) const;
    // This frustum between the view depths `nearDepth` and `farDepth` from
    // `eye` along the unit `forward`: a camera's slice of its view.
    Frustum Between(Vec3 eye, Vec3 forward, float nearDepth, float farDepth) const;

private:
    std::array<glm::vec4, 6> planes_;  // xyz: inward normal (unit), w: offset
};

}  // namespace hs
