/*
 * Loads a triangle mesh from JSON and refuses it whole at the first thing wrong. Load parses the
 * file, Read checks and copies the contents, and a reason from Read becomes the error text with
 * the file's name in front. The vertices are read first because the triangles' indices are checked
 * against their number.
 */
#include "platform/physics/collision_mesh.h"

#include <iterator>
#include <nlohmann/json.hpp>

#include "platform/core/json_file.h"

namespace hs {

namespace {

// Fills `out` from a parsed file; returns the reason it is refused, or "".
std::string Read(const nlohmann::json& j, CollisionMesh& out) {
    if (!j.is_object()) return "a collision mesh must be an object";
    // A misspelt key is refused by name instead of being passed over.
    for (auto& [key, value] : j.items())
        if (key != "vertices" && key != "triangles") return "unknown key \"" + key + "\"";
    if (!j.contains("vertices") || !j["vertices"].is_array())
        return "\"vertices\" must be an array";
    if (!j.contains("triangles") || !j["triangles"].is_array())
        return "\"triangles\" must be an array";
    for (size_t i = 0; i < j["vertices"].size(); ++i) {
        const auto& v = j["vertices"][i];
        if (!v.is_array() || v.size() != 3 || !v[0].is_number() || !v[1].is_number() ||
            !v[2].is_number())
            return "vertex " + std::to_string(i) + " must be three numbers";
        out.vertices.emplace_back(v[0].get<float>(), v[1].get<float>(), v[2].get<float>());
    }
    const size_t count = out.vertices.size();
    for (size_t i = 0; i < j["triangles"].size(); ++i) {
        const auto& t = j["triangles"][i];
        std::string where = "triangle " + std::to_string(i);
        if (!t.is_array() || t.size() != 3) return where + " must be three vertex indices";
        std::array<int32_t, 3> tri{};
        for (int k = 0; k < 3; ++k) {
            // The type test comes first, as the later ones read the value as an integer. With 4
            // vertices 0 to 3 pass, while 4, -1 and 1.0 are refused.
            if (!t[k].is_number_integer() || t[k].get<int64_t>() < 0 ||
                size_t(t[k].get<int64_t>()) >= count)
                return where + " names no vertex: " + t[k].dump() + " (there are " +
                       std::to_string(count) + ")";
            tri[k] = int32_t(t[k].get<int64_t>());
        }
        out.triangles.push_back(tri);
    }
    if (out.triangles.empty()) return "a collision mesh needs at least one triangle";
    return "";
}

}  // namespace

std::unique_ptr<CollisionMesh> CollisionMesh::Load(const std::filesystem::path& file,
                                                   std::string& error) {
    auto j = ReadJsonFile(file, error);
    if (!j) return nullptr;
    auto mesh = std::make_unique<CollisionMesh>();
    // A refused file may already have filled part of the mesh, which is dropped here with its
    // pointer.
    if (std::string reason = Read(*j, *mesh); !reason.empty()) {
        error = file.string() + ": " + reason;
        return nullptr;
    }
    return mesh;
}

}  // namespace hs
