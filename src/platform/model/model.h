#pragma once
// A model file (glTF 2.0 binary, assets/models/*.glb) in memory: its node
// tree, meshes, materials with their pictures, skins and animation clips.
//
// The file's axes are turned into the game's on load: glTF is right-handed
// with +Y up and the model's front along +Z; the game is left-handed (+x
// right, +z forward), so every position, rotation and matrix is mirrored
// across x and the triangles' winding flipped. Names are the file's.
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include <glm/mat4x4.hpp>
#include <glm/vec4.hpp>

#include "platform/core/asset.h"
#include "platform/core/math.h"
#include "platform/render/pixels.h"

namespace hs {

struct ModelVertex {
    Vec3 position{0};
    Vec3 normal{0, 1, 0};
    float u = 0, v = 0;
    glm::vec4 colour{1};
    uint8_t joints[4] = {0, 0, 0, 0};
    glm::vec4 weights{0};
};

struct ModelPrimitive {
    std::vector<ModelVertex> vertices;
    std::vector<uint32_t> indices;
    int material = -1;  // -1: plain white
};

struct ModelMeshData {
    std::string name;
    std::vector<ModelPrimitive> primitives;
    Vec3 centre{0};  // a sphere around every vertex, in the mesh's space
    float radius = 0;
};

struct ModelMaterial {
    std::string name;
    glm::vec4 baseColour{1};
    int image = -1;      // index into Model::images, -1 when untextured
    bool blend = false;  // see-through (glass): drawn after the opaque parts, at baseColour's alpha
};

struct ModelNode {
    std::string name;
    int parent = -1;
    std::vector<int> children;
    Vec3 translation{0};
    Quat rotation{1, 0, 0, 0};
    Vec3 scale{1};
    int mesh = -1;
    int skin = -1;
    bool joint = false;  // a bone of some skin: posed by clips, not an object of its own
};

struct ModelSkin {
    std::vector<int> joints;             // node indexes
    std::vector<glm::mat4> inverseBind;  // one per joint
};

struct ModelChannel {
    enum class Path { Translation, Rotation, Scale };
    int node = 0;
    Path path = Path::Rotation;
    bool step = false;  // step interpolation; otherwise linear
    std::vector<float> times;
    std::vector<glm::vec4> values;  // xyz, or a quaternion as (x, y, z, w)
};

struct ModelClip {
    std::string name;
    float duration = 0;
    std::vector<ModelChannel> channels;
};

// The most joints one skin may have: the skinning vertex stage's uniform array.
constexpr int kMaxJoints = 32;

struct Model : Asset {
    static constexpr const char* kKind = "model";
    static std::unique_ptr<Model> Load(const std::filesystem::path& file, std::string& error);
    // Reads a .glb held in memory; nullptr with the reason in `error`.
    static std::unique_ptr<Model> Parse(const std::vector<unsigned char>& bytes,
                                        std::string& error);

    std::vector<ModelNode> nodes;
    std::vector<int> roots;  // the default scene's root nodes
    std::vector<ModelMeshData> meshes;
    std::vector<ModelMaterial> materials;
    std::vector<Pixels> images;
    std::vector<ModelSkin> skins;
    std::vector<ModelClip> clips;

    int FindNode(std::string_view name) const;  // -1 when there is none
    int FindClip(std::string_view name) const;
    int FindMaterial(std::string_view name) const;
    // The node's transform relative to the file's root, from its rest pose.
    glm::mat4 RestMatrix(int node) const;
};

glm::mat4 LocalMatrix(Vec3 translation, Quat rotation, Vec3 scale);

}  // namespace hs
