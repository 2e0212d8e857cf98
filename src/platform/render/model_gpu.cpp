/*
 * Turns loaded models and pictures into GPU copies and draws the models in instances. Upload packs
 * the vertices of a whole model into one buffer, joins the indexes into another, and notes which
 * run of indexes belongs to which primitive and mesh. Bind must come before DrawPart, which relies
 * on the bound buffers. The library makes the copies on demand and hands out references to them. A
 * GL context must be current throughout.
 */
#include "platform/render/model_gpu.h"

#include <algorithm>
#include <cmath>
#include <cstddef>

namespace hs::gl {

namespace {

// Rounds to the nearest step: 0.5 gives 127.5, stored as 128.
uint8_t UnitByte(float f) { return uint8_t(std::lround(std::clamp(f, 0.0f, 1.0f) * 255)); }

template <class Index>
void UploadIndices(const Model& model, std::vector<Index>& indices) {
    uint32_t base = 0;
    for (const ModelMeshData& mesh : model.meshes)
        for (const ModelPrimitive& p : mesh.primitives) {
            // A primitive's indexes count from its own first vertex; `base` moves them to its
            // place in the shared buffer. After a first primitive of 24 vertices, index 3 of the
            // second becomes 27. This walk must keep the order in which Upload lays out the
            // vertices.
            for (uint32_t i : p.indices) indices.push_back(Index(base + i));
            base += uint32_t(p.vertices.size());
        }
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, GLsizeiptr(indices.size() * sizeof(Index)),
                 indices.data(), GL_STATIC_DRAW);
}

}  // namespace

// Weights 0.5, 0.5, 0, 0 round to 128, 128, 0, 0, a sum of 256; the first of the two equal largest
// then drops to 127. Weights that all round to zero stay zero.
void PackWeights(const glm::vec4& weights, uint8_t out[4]) {
    int sum = 0, largest = 0;
    for (int k = 0; k < 4; ++k) {
        out[k] = UnitByte(weights[k]);
        sum += out[k];
        if (out[k] > out[largest]) largest = k;
    }
    // Rounding leaves the sum a few steps off; the largest weight takes the difference.
    if (sum > 0) out[largest] = uint8_t(std::clamp(out[largest] + 255 - sum, 0, 255));
}

ModelGeometry::~ModelGeometry() {
    if (ibo_) glDeleteBuffers(1, &ibo_);
    if (vbo_) glDeleteBuffers(1, &vbo_);
    if (vao_) glDeleteVertexArrays(1, &vao_);
}

void ModelGeometry::Upload(const Model& model) {
    std::vector<ModelGpuVertex> vertices;
    parts_.clear();
    // Holds one more entry than there are meshes: meshes of 2 and 3 primitives give 0, 2, 5, and a
    // mesh without primitives gets an empty range.
    ranges_.assign(1, 0);
    uint32_t firstIndex = 0;
    for (const ModelMeshData& mesh : model.meshes) {
        for (const ModelPrimitive& p : mesh.primitives) {
            for (const ModelVertex& v : p.vertices) {
                ModelGpuVertex& g = vertices.emplace_back();
                g.position = v.position;
                g.normal = v.normal;
                g.u = v.u;
                g.v = v.v;
                for (int k = 0; k < 4; ++k) {
                    g.colour[k] = UnitByte(v.colour[k]);
                    g.joints[k] = v.joints[k];
                }
                PackWeights(v.weights, g.weights);
            }
            parts_.push_back({firstIndex, uint32_t(p.indices.size()), p.material});
            firstIndex += uint32_t(p.indices.size());
        }
        ranges_.push_back(parts_.size());
    }

    glGenVertexArrays(1, &vao_);
    glGenBuffers(1, &vbo_);
    glGenBuffers(1, &ibo_);
    // The vertex array records the index buffer binding and the attribute layout, so it must be
    // bound before either is set.
    glBindVertexArray(vao_);
    glBindBuffer(GL_ARRAY_BUFFER, vbo_);
    glBufferData(GL_ARRAY_BUFFER, GLsizeiptr(vertices.size() * sizeof(ModelGpuVertex)),
                 vertices.data(), GL_STATIC_DRAW);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, ibo_);
    // Short indexes where the model is small enough: half the index memory.
    if (vertices.size() <= 0xffff) {
        std::vector<uint16_t> indices;
        UploadIndices(model, indices);
        indexType_ = GL_UNSIGNED_SHORT;
    } else {
        std::vector<uint32_t> indices;
        UploadIndices(model, indices);
        indexType_ = GL_UNSIGNED_INT;
    }
    const GLsizei stride = sizeof(ModelGpuVertex);
    auto attribute = [&](GLuint at, GLint n, GLenum type, bool normalized, size_t offset) {
        glEnableVertexAttribArray(at);
        glVertexAttribPointer(at, n, type, normalized ? GL_TRUE : GL_FALSE, stride, (void*)offset);
    };
    attribute(0, 3, GL_FLOAT, false, offsetof(ModelGpuVertex, position));
    attribute(1, 3, GL_FLOAT, false, offsetof(ModelGpuVertex, normal));
    // Two floats starting at `u` also take in `v`, so the two must stay neighbours in the struct.
    attribute(2, 2, GL_FLOAT, false, offsetof(ModelGpuVertex, u));
    attribute(3, 4, GL_UNSIGNED_BYTE, true, offsetof(ModelGpuVertex, colour));
    // Joint indexes reach the shader as whole-numbered floats (GLES 3.0 safe).
    attribute(4, 4, GL_UNSIGNED_BYTE, false, offsetof(ModelGpuVertex, joints));
    attribute(5, 4, GL_UNSIGNED_BYTE, true, offsetof(ModelGpuVertex, weights));
    glBindVertexArray(0);
}

void ModelGeometry::Bind(const InstanceBuffer& instances, size_t first) const {
    glBindVertexArray(vao_);
    BindInstances(instances, first);
}

void ModelGeometry::DrawPart(const Part& part, size_t count) const {
    const size_t size = indexType_ == GL_UNSIGNED_SHORT ? 2 : 4;
    // GL wants the start in bytes: index 36 lies at byte 72 with 16-bit indexes.
    glDrawElementsInstanced(GL_TRIANGLES, GLsizei(part.count), indexType_,
                            (void*)(size_t(part.first) * size), GLsizei(count));
}

const ModelGeometry& ModelLibrary::For(const Model& model) {
    return *models_.Get(&model, [&](std::unique_ptr<ModelGeometry>& g) {
        // Every fill makes a new object, because Upload generates new GL names and must start with
        // none.
        g = std::make_unique<ModelGeometry>();
        g->Upload(model);
    });
}

const Texture& ModelLibrary::ForImage(const Pixels& image) {
    return *images_.Get(&image, [&](std::unique_ptr<Texture>& t) {
        t = std::make_unique<Texture>();
        t->Upload(image, true, Texture::Filter::Smooth, /*srgb=*/true);
    });
}

}  // namespace hs::gl
