// Model files as templates: each node of the file (but a skin's joints,
// which its mesh poses) becomes an object named as the node, at the node's
// transform, with a ModelMesh when it has a mesh. "#Node" picks one node and
// what lies under it; without it the file's single root, or a group named
// after the file holding its roots.
#include <filesystem>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "platform/core/asset.h"
#include "platform/core/scene_loader.h"
#include "platform/core/template_source.h"
#include "platform/model/model.h"

namespace hs {

namespace {

using Json = nlohmann::json;

Json Vector(Vec3 v) { return Json::array({v.x, v.y, v.z}); }

// Thrown when the nodes nest deeper than a scene may, or in a loop.
struct TooDeep {};

Json NodeEntry(const Model& m, const std::string& path, int index, int depth = 0) {
    if (depth >= kMaxObjectDepth) throw TooDeep{};
    const ModelNode& n = m.nodes[size_t(index)];
    Json e = {{"name", n.name}};
    if (n.translation != Vec3(0)) e["position"] = Vector(n.translation);
    if (n.rotation != Quat(1, 0, 0, 0)) e["rotation"] = Vector(EulerFromQuat(n.rotation));
    if (n.scale != Vec3(1)) e["scale"] = Vector(n.scale);
    if (n.mesh >= 0)
        e["components"] =
            Json::array({{{"class", "ModelMesh"},
                          {"fields", {{"model", {{"asset", path}}}, {"node", n.name}}}}});
    Json children = Json::array();
    for (int c : n.children)
        if (!m.nodes[size_t(c)].joint) children.push_back(NodeEntry(m, path, c, depth + 1));
    if (!children.empty()) e["children"] = std::move(children);
    return e;
}

bool Entry(const Model* m, const std::string& path, const std::string& part, Json& entry,
           std::string& error) {
    if (!part.empty()) {
        int n = m->FindNode(part);
        if (n < 0) {
            error = fmt::format("no node \"{}\" in the model", part);
            return false;
        }
        entry = NodeEntry(*m, path, n);
        return true;
    }
    if (m->roots.size() == 1) {
        entry = NodeEntry(*m, path, m->roots[0]);
        return true;
    }
    entry = {{"name", std::filesystem::path(path).stem().string()}, {"children", Json::array()}};
    for (int r : m->roots) entry["children"].push_back(NodeEntry(*m, path, r, 1));
    return true;
}

bool ModelEntry(const std::string& path, const std::string& part, Json& entry, std::string& error) {
    const Model* m = AssetCache::Get().Load<Model>(path, error);
    if (!m) return false;
    try {
        return Entry(m, path, part, entry, error);
    } catch (const TooDeep&) {
        error = fmt::format("nodes nested deeper than {}, or in a loop", kMaxObjectDepth);
        return false;
    }
}

const bool kRegistered = (AddTemplateSource(".glb", ModelEntry), true);

}  // namespace

}  // namespace hs
