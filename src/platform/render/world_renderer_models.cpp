// The world renderer's model pass: each primitive of a model mesh with its
// material's colour, picture and vertex colours (or the paint on its paint
// slot), skinned by the mesh's joint matrices when it has a skin, lit and
// shadowed by the same fragment shader as the instanced pass, so models and
// primitives share the linear colour, tone curve, ambient and haze. Meshes
// the view cannot see are left out. They cast the sun's shadows too.
#include <glm/gtc/matrix_inverse.hpp>
#include <glm/gtc/type_ptr.hpp>

#include "platform/core/object.h"
#include "platform/core/world.h"
#include "platform/model/model_mesh.h"
#include "platform/render/world_renderer.h"
#include "platform/render/world_shaders.h"

namespace hs {

namespace {

void SetVec3(GLint at, Vec3 v) { glUniform3f(at, v.x, v.y, v.z); }

// Whether the mesh's sphere, carried by `world`, can be seen. Skinned
// meshes get room for their limbs to swing out.
bool Visible(const Frustum& f, const ModelMeshData& mesh, const glm::mat4& world, float margin) {
    const Vec3 centre(world * glm::vec4(mesh.centre, 1));
    const float scale = std::max(
        {glm::length(Vec3(world[0])), glm::length(Vec3(world[1])), glm::length(Vec3(world[2]))});
    return f.Touches(centre, mesh.radius * scale * margin);
}

}  // namespace

bool WorldRenderer::InitModels(std::string& error) {
    if (!model_.Build(shaders::kModelVertex, shaders::kLitFragment, error)) return false;
    modelLight_ = LitUniforms::Of(model_);
    m_ = {model_.Uniform("uModel"),
          model_.Uniform("uNormal"),
          model_.Uniform("uColour"),
          model_.Uniform("uTiling"),
          model_.Uniform("uSkinned"),
          model_.Uniform("uJoints"),
          true};
    if (!modelDepth_.Build(shaders::kModelDepthVertex, shaders::kDepthFragment, error))
        return false;
    md_ = {modelDepth_.Uniform("uModel"),  -1,   -1, -1, modelDepth_.Uniform("uSkinned"),
           modelDepth_.Uniform("uJoints"), false};
    modelDepthViewProj_ = modelDepth_.Uniform("uViewProj");
    return true;
}

void WorldRenderer::DrawModels(const World& world, const View& v, const Lighting& l,
                               const Palette& palette, const Frustum& frustum, int cascades,
                               float time) {
    model_.Use();
    SetLight(modelLight_, v, l, palette, cascades);
    // Models without vertex colours read white.
    glVertexAttrib4f(3, 1, 1, 1, 1);
    world.ForEachLive<ModelMesh>([&](ModelMesh& m) { DrawModel(m, frustum, time, m_); });
    world.ForEachLive<CharacterFigure>([&](CharacterFigure& f) {
        if (f.model) DrawFigureModel(f, frustum, time, m_);
    });
}

void WorldRenderer::DrawModelCasters(const World& world, const glm::mat4& viewProj, float time) {
    modelDepth_.Use();
    glUniformMatrix4fv(modelDepthViewProj_, 1, GL_FALSE, glm::value_ptr(viewProj));
    const Frustum frustum(viewProj);
    world.ForEachLive<ModelMesh>([&](ModelMesh& m) { DrawModel(m, frustum, time, md_); });
    world.ForEachLive<CharacterFigure>([&](CharacterFigure& f) {
        if (f.model) DrawFigureModel(f, frustum, time, md_);
    });
}

void WorldRenderer::DrawModelMesh(const Model& model, const ModelMeshData& mesh,
                                  const glm::mat4& world, bool skinned, int paintSlot,
                                  const Material& paint, const ModelUniforms& u) {
    glUniformMatrix4fv(u.model, 1, GL_FALSE, glm::value_ptr(world));
    skinned = skinned && !jointMatrices_.empty();
    if (skinned)
        glUniformMatrix4fv(u.joints, GLsizei(jointMatrices_.size()), GL_FALSE,
                           glm::value_ptr(jointMatrices_[0]));
    glUniform1i(u.skinned, skinned ? 1 : 0);
    const auto& buffers = models_.For(mesh);
    if (!u.textured) {
        for (const auto& b : buffers) b->Draw();
        return;
    }
    const glm::mat3 normal = glm::inverseTranspose(glm::mat3(world));
    glUniformMatrix3fv(u.normal, 1, GL_FALSE, glm::value_ptr(normal));
    for (size_t i = 0; i < buffers.size(); ++i) {
        const int k = mesh.primitives[i].material;
        const ModelMaterial* mat = k >= 0 ? &model.materials[size_t(k)] : nullptr;
        Vec3 colour = mat ? Vec3(mat->baseColour) : Vec3(1);
        float tiling = 1;
        const gl::Texture* texture = mat && mat->image >= 0
                                         ? &models_.ForImage(model.images[size_t(mat->image)])
                                         : &textures_.Pattern(TexturePattern::None);
        if (k >= 0 && k == paintSlot) {
            colour *= LinearColour(paint.color);
            if (paint.picture || paint.pattern != TexturePattern::None) {
                texture = &textures_.ForMaterial(paint);
                tiling = paint.tiling;
            }
        }
        SetVec3(u.colour, colour);
        glUniform1f(u.tiling, tiling);
        texture->Bind(0);
        buffers[i]->Draw();
    }
}

void WorldRenderer::DrawModel(const ModelMesh& m, const Frustum& frustum, float time,
                              const ModelUniforms& u) {
    const ModelMeshData* mesh = m.Mesh();
    if (!mesh) return;
    const glm::mat4 world = WorldMatrix(m.object());
    const bool skinned = m.Skinned();
    if (!Visible(frustum, *mesh, world, skinned ? 1.6f : 1.0f)) return;
    if (skinned) m.Pose(time, jointMatrices_);
    DrawModelMesh(*m.model, *mesh, world, skinned, m.paintMaterial(), m.paint, u);
}

void WorldRenderer::DrawFigureModel(const CharacterFigure& f, const Frustum& frustum, float time,
                                    const ModelUniforms& u) {
    const ModelMeshData* mesh = f.ModelBody();
    if (!mesh) return;
    const glm::mat4 world = WorldMatrix(f.object()) * f.ModelScale();
    if (!Visible(frustum, *mesh, world, 1.6f)) return;
    f.PoseModel(time, jointMatrices_);
    DrawModelMesh(*f.model, *mesh, world, true, f.ShirtMaterial(), f.outfit, u);
}

}  // namespace hs
