#include "platform/render/model_gpu.h"

#include <cstddef>

namespace hs::gl {

ModelBuffers::~ModelBuffers() {
    if (ibo_) glDeleteBuffers(1, &ibo_);
    if (vbo_) glDeleteBuffers(1, &vbo_);
    if (vao_) glDeleteVertexArrays(1, &vao_);
}

void ModelBuffers::Upload(const ModelPrimitive& p) {
    glGenVertexArrays(1, &vao_);
    glGenBuffers(1, &vbo_);
    glGenBuffers(1, &ibo_);
    glBindVertexArray(vao_);
    glBindBuffer(GL_ARRAY_BUFFER, vbo_);
    glBufferData(GL_ARRAY_BUFFER, GLsizeiptr(p.vertices.size() * sizeof(ModelVertex)),
                 p.vertices.data(), GL_STATIC_DRAW);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, ibo_);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, GLsizeiptr(p.indices.size() * sizeof(uint32_t)),
                 p.indices.data(), GL_STATIC_DRAW);
    const GLsizei stride = sizeof(ModelVertex);
    auto attribute = [&](GLuint at, GLint n, GLenum type, size_t offset) {
        glEnableVertexAttribArray(at);
        glVertexAttribPointer(at, n, type, GL_FALSE, stride, (void*)offset);
    };
    attribute(0, 3, GL_FLOAT, offsetof(ModelVertex, position));
    attribute(1, 3, GL_FLOAT, offsetof(ModelVertex, normal));
    attribute(2, 2, GL_FLOAT, offsetof(ModelVertex, u));
    attribute(3, 4, GL_FLOAT, offsetof(ModelVertex, colour));
    // Joint indexes reach the shader as whole-numbered floats (GLES 3.0 safe).
    attribute(4, 4, GL_UNSIGNED_BYTE, offsetof(ModelVertex, joints));
    attribute(5, 4, GL_FLOAT, offsetof(ModelVertex, weights));
    glBindVertexArray(0);
    count_ = GLsizei(p.indices.size());
}

void ModelBuffers::Draw() const {
    glBindVertexArray(vao_);
    glDrawElements(GL_TRIANGLES, count_, GL_UNSIGNED_INT, nullptr);
}

const std::vector<std::unique_ptr<ModelBuffers>>& ModelLibrary::For(const ModelMeshData& mesh) {
    return meshes_.Get(&mesh, [&](std::vector<std::unique_ptr<ModelBuffers>>& list) {
        for (const ModelPrimitive& p : mesh.primitives) {
            list.push_back(std::make_unique<ModelBuffers>());
            list.back()->Upload(p);
        }
    });
}

const Texture& ModelLibrary::ForImage(const Pixels& image) {
    return *images_.Get(&image, [&](std::unique_ptr<Texture>& t) {
        t = std::make_unique<Texture>();
        t->Upload(image, true, Texture::Filter::Smooth, /*srgb=*/true);
    });
}

}  // namespace hs::gl
