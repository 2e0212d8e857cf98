#pragma once
// The primitive shapes the world is built of, as triangle lists. Sizes follow
// the editor conventions our scenes are authored in: a box is 1 m on each
// side, a sphere 1 m across, a capsule and a cylinder 1 m across and 2 m
// tall, a plane 10 m by 10 m facing up; all centred on the origin.
#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

#include "platform/core/math.h"

namespace hs {

enum class Primitive { Box, Sphere, Capsule, Cylinder, Plane };

// "box", "sphere", "capsule", "cylinder", "plane"; nullopt for anything else.
std::optional<Primitive> PrimitiveFromName(std::string_view name);

struct MeshVertex {
    Vec3 position;
    Vec3 normal;
    float u = 0, v = 0;
};

struct MeshData {
    std::vector<MeshVertex> vertices;
    std::vector<uint32_t> indices;  // counter-clockwise triangles seen from outside
};

MeshData BuildPrimitive(Primitive kind);

}  // namespace hs
