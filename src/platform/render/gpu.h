#pragma once
// GPU copies of meshes and textures. Made and used on the thread that owns
// the GL context (the main loop); deleted with their owner.
#include <cstddef>
#include <cstdint>

#include "platform/render/gl.h"
#include "platform/render/pixels.h"
#include "platform/render/primitives.h"

namespace hs::gl {

class Texture {
public:
    enum class Filter { Smooth, Nearest };
    Texture() = default;
    Texture(const Texture&) = delete;
    Texture& operator=(const Texture&) = delete;
    ~Texture();

    // `srgb`: the pixels are screen colours, which the GPU reads as linear light.
    void Upload(const Pixels& pixels, bool repeat, Filter filter = Filter::Smooth,
                bool srgb = false);
    // A single-channel texture (the font atlas): rows bottom first.
    void UploadAlpha(int width, int height, const uint8_t* data);
    void Bind(int unit) const;
    int width() const { return width_; }
    int height() const { return height_; }

private:
    GLuint id_ = 0;
    int width_ = 0, height_ = 0;
};

// A stream of per-instance data, filled anew for each pass.
class InstanceBuffer {
public:
    InstanceBuffer() = default;
    InstanceBuffer(const InstanceBuffer&) = delete;
    InstanceBuffer& operator=(const InstanceBuffer&) = delete;
    ~InstanceBuffer();

    void Upload(const void* data, size_t bytes);
    GLuint id() const { return id_; }

private:
    GLuint id_ = 0;
    size_t capacity_ = 0;
};

// Where the instanced shaders find an instance: its model matrix in
// locations 10 to 13 and its colour in 14. Location 9 is the vertex's
// ambient occlusion (1: open), which meshes without it read as 1.
constexpr GLuint kOcclusionLocation = 9, kInstanceLocation = 10;

// Points the bound vertex array's instance locations at the InstanceData
// (draw_list.h) in `instances`, from the `first`.
void BindInstances(const InstanceBuffer& instances, size_t first);

// An indexed triangle list with position (location 0), normal (1) and
// texture coordinates (2).
class Mesh {
public:
    Mesh() = default;
    Mesh(const Mesh&) = delete;
    Mesh& operator=(const Mesh&) = delete;
    ~Mesh();

    void Upload(const MeshData& data);
    void Draw() const;
    // `count` instances of the InstanceData (draw_list.h) in `instances`,
    // from the `first`.
    void DrawInstanced(const InstanceBuffer& instances, size_t first, size_t count) const;
    // The distance of its farthest vertex from its origin.
    float radius() const { return radius_; }

private:
    GLuint vao_ = 0, vbo_ = 0, ibo_ = 0;
    GLsizei count_ = 0;
    float radius_ = 0;
};

}  // namespace hs::gl
