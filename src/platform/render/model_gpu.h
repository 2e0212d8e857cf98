#pragma once
// GPU copies of models and their pictures, made on first draw and kept
// while the scene draws them (scene_cache.h). All the meshes of one model
// share one vertex and one index buffer, in a compact vertex layout:
// a level holds hundreds of mesh parts, and a buffer pair each cost the
// software renderer far more memory than their vertices.
#include <cstdint>
#include <memory>
#include <vector>

#include "platform/core/scene_cache.h"
#include "platform/model/model.h"
#include "platform/render/gpu.h"

namespace hs::gl {

// A model's vertices as the GPU reads them: position (location 0), normal
// (1), texture coordinates (2), vertex colour (3, bytes read as 0 to 1),
// joints (4, bytes read as whole numbers) and weights (5, bytes read as 0
// to 1, summing to exactly 1).
struct ModelGpuVertex {
    Vec3 position;
    Vec3 normal;
    float u, v;
    uint8_t colour[4];
    uint8_t joints[4];
    uint8_t weights[4];
};

// The weights as bytes that sum to 255, so a skinned vertex keeps its size.
void PackWeights(const glm::vec4& weights, uint8_t out[4]);

class ModelGeometry {
public:
    // One primitive: a run of the shared index buffer and its material.
    struct Part {
        uint32_t first, count;  // indexes
        int material;           // -1: plain white
    };

    ModelGeometry() = default;
    ModelGeometry(const ModelGeometry&) = delete;
    ModelGeometry& operator=(const ModelGeometry&) = delete;
    ~ModelGeometry();

    void Upload(const Model& model);
    // The parts of the model's mesh `mesh`, in the file's order.
    const Part* begin(size_t mesh) const { return parts_.data() + ranges_[mesh]; }
    const Part* end(size_t mesh) const { return parts_.data() + ranges_[mesh + 1]; }
    // Binds the buffers, with `instances` from `first` as the instance stream.
    void Bind(const InstanceBuffer& instances, size_t first) const;
    // `count` instances of a part, with the buffers bound.
    void DrawPart(const Part& part, size_t count) const;

private:
    GLuint vao_ = 0, vbo_ = 0, ibo_ = 0;
    GLenum indexType_ = GL_UNSIGNED_SHORT;
    std::vector<Part> parts_;
    std::vector<size_t> ranges_;  // mesh k's parts: ranges_[k] up to ranges_[k + 1]
};

class ModelLibrary {
public:
    const ModelGeometry& For(const Model& model);
    // A base colour picture, decoded from sRGB to linear light as it is read.
    const Texture& ForImage(const Pixels& image);

    void StartScene() {
        models_.StartScene();
        images_.StartScene();
    }
    // Frees the copies not drawn since StartScene; how many.
    size_t ReleaseUnused() { return models_.ReleaseUnused() + images_.ReleaseUnused(); }

private:
    SceneCache<Model, std::unique_ptr<ModelGeometry>> models_;
    SceneCache<Pixels, std::unique_ptr<Texture>> images_;
};

}  // namespace hs::gl
