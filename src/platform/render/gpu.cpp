/*
 * Wraps the GL objects behind textures, meshes and per-instance data, and issues the draws. The
 * destructors delete GL objects, so the context must still be current when an owner goes. For an
 * instanced draw the InstanceBuffer is filled first; Mesh::DrawInstanced then binds its vertex
 * array and has BindInstances aim the instance attributes at the wanted run of that buffer.
 */
#include "platform/render/gpu.h"

#include <algorithm>
#include <cstddef>

#include "platform/render/draw_list.h"

namespace hs::gl {

Texture::~Texture() {
    if (id_) glDeleteTextures(1, &id_);
}

void Texture::Upload(const Pixels& pixels, bool repeat, Filter filter, bool srgb) {
    if (!id_) glGenTextures(1, &id_);
    width_ = pixels.width;
    height_ = pixels.height;
    glBindTexture(GL_TEXTURE_2D, id_);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 4);
    glTexImage2D(GL_TEXTURE_2D, 0, srgb ? GL_SRGB8_ALPHA8 : GL_RGBA8, width_, height_, 0, GL_RGBA,
                 GL_UNSIGNED_BYTE, pixels.rgba.data());
    GLint wrap = repeat ? GL_REPEAT : GL_CLAMP_TO_EDGE;
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wrap);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, wrap);
    if (filter == Filter::Nearest) {
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
        // Nearest filtering never reads smaller levels, so no mipmaps are built.
        return;
    }
    glGenerateMipmap(GL_TEXTURE_2D);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
}

void Texture::UploadAlpha(int width, int height, const uint8_t* data) {
    if (!id_) glGenTextures(1, &id_);
    width_ = width;
    height_ = height;
    glBindTexture(GL_TEXTURE_2D, id_);
    // Rows of one-byte pixels are packed tightly. With the usual alignment of 4, a texture 5 wide
    // would be read as if its rows were 8 bytes apart; the default is put back right after the
    // upload.
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_R8, width, height, 0, GL_RED, GL_UNSIGNED_BYTE, data);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 4);
    glGenerateMipmap(GL_TEXTURE_2D);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
}

void Texture::Bind(int unit) const {
    glActiveTexture(GLenum(GL_TEXTURE0 + unit));
    glBindTexture(GL_TEXTURE_2D, id_);
}

InstanceBuffer::~InstanceBuffer() {
    if (id_) glDeleteBuffers(1, &id_);
}

void InstanceBuffer::Upload(const void* data, size_t bytes) {
    if (!id_) glGenBuffers(1, &id_);
    glBindBuffer(GL_ARRAY_BUFFER, id_);
    // A fresh store each time, so the driver need not wait for the last pass's draws.
    capacity_ = std::max(capacity_, bytes);
    // The store only grows: after 4000 bytes, an upload of 1000 still allocates 4000 and fills the
    // first 1000.
    glBufferData(GL_ARRAY_BUFFER, GLsizeiptr(capacity_), nullptr, GL_STREAM_DRAW);
    if (bytes) glBufferSubData(GL_ARRAY_BUFFER, 0, GLsizeiptr(bytes), data);
}

Mesh::~Mesh() {
    if (ibo_) glDeleteBuffers(1, &ibo_);
    if (vbo_) glDeleteBuffers(1, &vbo_);
    if (vao_) glDeleteVertexArrays(1, &vao_);
}

void Mesh::Upload(const MeshData& data) {
    glGenVertexArrays(1, &vao_);
    glGenBuffers(1, &vbo_);
    glGenBuffers(1, &ibo_);
    glBindVertexArray(vao_);
    glBindBuffer(GL_ARRAY_BUFFER, vbo_);
    glBufferData(GL_ARRAY_BUFFER, GLsizeiptr(data.vertices.size() * sizeof(MeshVertex)),
                 data.vertices.data(), GL_STATIC_DRAW);
    // The vertex array records this binding, so it must be bound by now; drawing later needs only
    // the vertex array.
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, ibo_);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, GLsizeiptr(data.indices.size() * sizeof(uint32_t)),
                 data.indices.data(), GL_STATIC_DRAW);
    const GLsizei stride = sizeof(MeshVertex);
    glEnableVertexAttribArray(0);
    // The pointer also records the buffer bound to GL_ARRAY_BUFFER at this moment, here vbo_.
    glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, stride, (void*)offsetof(MeshVertex, position));
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 3, GL_FLOAT, GL_FALSE, stride, (void*)offsetof(MeshVertex, normal));
    glEnableVertexAttribArray(2);
    glVertexAttribPointer(2, 2, GL_FLOAT, GL_FALSE, stride, (void*)offsetof(MeshVertex, u));
    // Unbound so that a later index buffer binding cannot change this mesh's.
    glBindVertexArray(0);
    count_ = GLsizei(data.indices.size());
    radius_ = 0;
    // Measured from the mesh's origin, not its middle, so an off-centre mesh gets a larger radius.
    for (const MeshVertex& v : data.vertices) radius_ = std::max(radius_, glm::length(v.position));
}

void Mesh::Draw() const {
    glBindVertexArray(vao_);
    glDrawElements(GL_TRIANGLES, count_, GL_UNSIGNED_INT, nullptr);
}

// The caller binds the vertex array first, because the pointers set here are stored in it.
void BindInstances(const InstanceBuffer& instances, size_t first) {
    glBindBuffer(GL_ARRAY_BUFFER, instances.id());
    // Without a base instance in GL 3.3 and ES 3.0, the run starts where the pointers do.
    const size_t base = first * sizeof(InstanceData);
    const GLsizei stride = sizeof(InstanceData);
    // Five vec4s, the matrix's four columns and the colour, rely on InstanceData's layout of 80
    // bytes: with first 3 the matrix starts at byte 240 and the colour at 304.
    for (GLuint c = 0; c < 5; ++c) {
        const GLuint at = kInstanceLocation + c;
        glEnableVertexAttribArray(at);
        glVertexAttribPointer(at, 4, GL_FLOAT, GL_FALSE, stride,
                              (void*)(base + c * sizeof(glm::vec4)));
        // Advances the attribute once per instance instead of once per vertex.
        glVertexAttribDivisor(at, 1);
    }
}

void Mesh::DrawInstanced(const InstanceBuffer& instances, size_t first, size_t count) const {
    glBindVertexArray(vao_);
    // Set again for each run, since the vertex array still holds the offsets of the last one
    // drawn.
    BindInstances(instances, first);
    glDrawElementsInstanced(GL_TRIANGLES, count_, GL_UNSIGNED_INT, nullptr, GLsizei(count));
}

}  // namespace hs::gl
