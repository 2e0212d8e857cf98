#pragma once
// A triangle mesh for static level geometry, read from a JSON file of our own
// under assets/ (assets/physics/*.mesh.json):
//   {"vertices": [[x, y, z], ...], "triangles": [[i, j, k], ...]}
// in metres, in the axes of the object that carries the MeshCollider. Every
// index must name a vertex; a file with no triangle is refused.
#include <array>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/asset.h"
#include "platform/core/math.h"

namespace hs {

struct CollisionMesh : Asset {
    static constexpr const char* kKind = "collision mesh";
    static std::unique_ptr<CollisionMesh> Load(const std::filesystem::path& file,
                                               std::string& error);

    std::vector<Vec3> vertices;
    std::vector<std::array<int32_t, 3>> triangles;
};

}  // namespace hs
