// The reference renderer's models, drawn as a renderer without culling or
// instancing would: every part of every model mesh in the world, one draw
// call each, in every view, skinned meshes posed for each view that draws
// them. The game's renderer is measured against this.
#include <glm/gtc/type_ptr.hpp>

#include "platform/core/object.h"
#include "platform/core/world.h"
#include "platform/model/model_mesh.h"
#include "reference_renderer.h"

namespace hs {

namespace {

// Skinned by up to four of 32 joints; the colour is the material's times the
// vertex colour, lit by the primitives' fragment shader.
const char* kModelVertex = R"(
layout(location = 0) in vec3 aPos;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec2 aUv;
layout(location = 3) in vec4 aColour;
layout(location = 4) in vec4 aJoints;
layout(location = 5) in vec4 aWeights;
layout(location = 10) in mat4 iModel;
uniform mat4 uViewProj;
uniform vec3 uColour;
uniform int uSkinned;
uniform mat4 uJoints[32];
out vec3 vWorld;
out vec3 vNormal;
out vec2 vUv;
out vec3 vColour;
void main() {
    mat4 m = iModel;
    if (uSkinned != 0)
        m = iModel * (aWeights.x * uJoints[int(aJoints.x)] + aWeights.y * uJoints[int(aJoints.y)] +
                      aWeights.z * uJoints[int(aJoints.z)] + aWeights.w * uJoints[int(aJoints.w)]);
    vec4 world = m * vec4(aPos, 1.0);
    vWorld = world.xyz;
    vNormal = mat3(m) * aNormal;
    vUv = aUv;
    vColour = uColour * aColour.rgb;
    gl_Position = uViewProj * world;
}
)";

}  // namespace

bool ReferenceRenderer::InitModels(const char* fragment, std::string& error) {
    if (!model_.Build(kModelVertex, fragment, error)) return false;
    m_ = {model_.Uniform("uColour"), model_.Uniform("uSkinned"), model_.Uniform("uJoints"),
          LightUniforms::Of(model_)};
    return true;
}

void ReferenceRenderer::DrawModel(const Model& model, const ModelMeshData& mesh, size_t instance,
                                  int paintSlot, const Material& paint) {
    const gl::ModelGeometry& geometry = models_.For(model);
    const size_t meshIndex = size_t(&mesh - model.meshes.data());
    for (const gl::ModelGeometry::Part* p = geometry.begin(meshIndex); p != geometry.end(meshIndex);
         ++p) {
        const ModelMaterial* mat =
            p->material >= 0 ? &model.materials[size_t(p->material)] : nullptr;
        Vec3 colour = mat ? Vec3(mat->baseColour) : Vec3(1);
        if (p->material >= 0 && p->material == paintSlot) colour *= paint.color;
        glUniform3f(m_.colour, colour.r, colour.g, colour.b);
        const gl::Texture& texture = mat && mat->image >= 0
                                         ? models_.ForImage(model.images[size_t(mat->image)])
                                         : textures_.Pattern(TexturePattern::None);
        texture.Bind(0);
        geometry.Bind(instances_, instance);
        geometry.DrawPart(*p, 1);
    }
}

void ReferenceRenderer::DrawModels(const World& world, const View& v, const Lighting& l,
                                   float time) {
    // One instance record for each model mesh, in the order they are drawn.
    modelInstances_.clear();
    world.ForEachLive<ModelMesh>([&](ModelMesh& m) {
        if (m.Mesh()) modelInstances_.push_back({WorldMatrix(m.object()), glm::vec4(1)});
    });
    world.ForEachLive<CharacterFigure>([&](CharacterFigure& f) {
        if (f.model && f.ModelBody())
            modelInstances_.push_back({WorldMatrix(f.object()) * f.ModelScale(), glm::vec4(1)});
    });
    if (modelInstances_.empty()) return;
    instances_.Upload(modelInstances_.data(), modelInstances_.size() * sizeof(InstanceData));

    model_.Use();
    SetLight(m_.light, v, l);
    auto pose = [&](bool skinned) {
        glUniform1i(m_.skinned, skinned && !joints_.empty() ? 1 : 0);
        if (skinned && !joints_.empty())
            glUniformMatrix4fv(m_.joints, GLsizei(joints_.size()), GL_FALSE,
                               glm::value_ptr(joints_[0]));
    };
    size_t instance = 0;
    world.ForEachLive<ModelMesh>([&](ModelMesh& m) {
        const ModelMeshData* mesh = m.Mesh();
        if (!mesh) return;
        if (m.Skinned()) m.Pose(time, joints_);
        pose(m.Skinned());
        DrawModel(*m.model, *mesh, instance++, m.paintMaterial(), m.paint);
    });
    world.ForEachLive<CharacterFigure>([&](CharacterFigure& f) {
        const ModelMeshData* mesh = f.model ? f.ModelBody() : nullptr;
        if (!mesh) return;
        f.PoseModel(time, joints_);
        pose(true);
        DrawModel(*f.model, *mesh, instance++, f.ShirtMaterial(), f.outfit);
    });
}

}  // namespace hs
