#pragma once
// GPU copies of model meshes and pictures, made on first draw and kept
// while the scene draws them (scene_cache.h).
#include <memory>
#include <vector>

#include "platform/core/scene_cache.h"
#include "platform/model/model.h"
#include "platform/render/gpu.h"

namespace hs::gl {

// One primitive of a model mesh: position (location 0), normal (1),
// texture coordinates (2), vertex colour (3), joints (4) and weights (5).
class ModelBuffers {
public:
    ModelBuffers() = default;
    ModelBuffers(const ModelBuffers&) = delete;
    ModelBuffers& operator=(const ModelBuffers&) = delete;
    ~ModelBuffers();

    void Upload(const ModelPrimitive& primitive);
    void Draw() const;

private:
    GLuint vao_ = 0, vbo_ = 0, ibo_ = 0;
    GLsizei count_ = 0;
};

class ModelLibrary {
public:
    // The buffers of each of the mesh's primitives, in order.
    const std::vector<std::unique_ptr<ModelBuffers>>& For(const ModelMeshData& mesh);
    // A base colour picture, decoded from sRGB to linear light as it is read.
    const Texture& ForImage(const Pixels& image);

    void StartScene() {
        meshes_.StartScene();
        images_.StartScene();
    }
    // Frees the copies not drawn since StartScene; how many.
    size_t ReleaseUnused() { return meshes_.ReleaseUnused() + images_.ReleaseUnused(); }

private:
    SceneCache<ModelMeshData, std::vector<std::unique_ptr<ModelBuffers>>> meshes_;
    SceneCache<Pixels, std::unique_ptr<Texture>> images_;
};

}  // namespace hs::gl
