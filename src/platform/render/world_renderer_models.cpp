// The world renderer's model pass: each primitive of a model mesh with its
// material's colour, picture and vertex colours (or the paint on its paint
// slot), skinned by the mesh's joint matrices when it has a skin, lit as the
// instanced pass lights the primitives. Meshes the view cannot see are left out.
#include <glm/gtc/matrix_inverse.hpp>
#include <glm/gtc/type_ptr.hpp>

#include "platform/core/object.h"
#include "platform/core/world.h"
#include "platform/model/model_mesh.h"
#include "platform/render/world_renderer.h"

namespace hs {

namespace {

const char* kModelVertex = R"(
layout(location = 0) in vec3 aPos;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec2 aUv;
layout(location = 3) in vec4 aColour;
layout(location = 4) in vec4 aJoints;
layout(location = 5) in vec4 aWeights;
uniform mat4 uModel;
uniform mat3 uNormal;
uniform mat4 uViewProj;
uniform float uTiling;
uniform int uSkinned;
uniform mat4 uJoints[32];
out vec3 vWorld;
out vec3 vNormal;
out vec2 vUv;
out vec3 vColour;
void main() {
    mat4 skin = mat4(1.0);
    if (uSkinned != 0)
        skin = aWeights.x * uJoints[int(aJoints.x)] + aWeights.y * uJoints[int(aJoints.y)] +
               aWeights.z * uJoints[int(aJoints.z)] + aWeights.w * uJoints[int(aJoints.w)];
    vec4 world = uModel * (skin * vec4(aPos, 1.0));
    vWorld = world.xyz;
    vNormal = uNormal * (mat3(skin) * aNormal);
    vUv = aUv * uTiling;
    vColour = aColour.rgb;
    gl_Position = uViewProj * world;
}
)";

const char* kModelFragment = R"(
in vec3 vWorld;
in vec3 vNormal;
in vec2 vUv;
in vec3 vColour;
uniform sampler2D uTexture;
uniform vec3 uColour;
uniform vec3 uLightDir;
uniform vec3 uLightColour;
uniform vec3 uSkyAmbient;
uniform vec3 uGroundAmbient;
uniform vec3 uFogColour;
uniform vec2 uFog;
uniform vec3 uEye;
out vec4 outColour;
void main() {
    vec3 n = normalize(vNormal);
    vec3 albedo = uColour * vColour * texture(uTexture, vUv).rgb;
    vec3 ambient = mix(uGroundAmbient, uSkyAmbient, n.y * 0.5 + 0.5);
    vec3 light = ambient + uLightColour * max(dot(n, -uLightDir), 0.0);
    float fog = clamp((distance(vWorld, uEye) - uFog.x) / max(uFog.y - uFog.x, 0.001), 0.0, 1.0);
    outColour = vec4(mix(albedo * light, uFogColour, fog), 1.0);
}
)";

void SetVec3(GLint at, Vec3 v) { glUniform3f(at, v.x, v.y, v.z); }

// Whether the mesh's sphere, carried by `world`, can be seen. Skinned
// meshes get room for their limbs to swing out.
bool Visible(const Frustum& f, const ModelMeshData& mesh, const glm::mat4& world, float margin) {
    const Vec3 centre(world * glm::vec4(mesh.centre, 1));
    const float scale = std::max({glm::length(Vec3(world[0])), glm::length(Vec3(world[1])), glm::length(Vec3(world[2]))});
    return f.Touches(centre, mesh.radius * scale * margin);
}

}  // namespace

bool WorldRenderer::InitModels(std::string& error) {
    if (!model_.Build(kModelVertex, kModelFragment, error)) return false;
    m_ = {model_.Uniform("uModel"),       model_.Uniform("uNormal"),      model_.Uniform("uViewProj"),
          model_.Uniform("uColour"),      model_.Uniform("uTiling"),      model_.Uniform("uSkinned"),
          model_.Uniform("uJoints"),      model_.Uniform("uLightDir"),    model_.Uniform("uLightColour"),
          model_.Uniform("uSkyAmbient"),  model_.Uniform("uGroundAmbient"), model_.Uniform("uFogColour"),
          model_.Uniform("uFog"),         model_.Uniform("uEye")};
    return true;
}

void WorldRenderer::DrawModels(const World& world, const View& v, const Lighting& l, const Frustum& frustum,
                               float time) {
    model_.Use();
    const glm::mat4 viewProj = v.projection * v.view;
    glUniformMatrix4fv(m_.viewProj, 1, GL_FALSE, glm::value_ptr(viewProj));
    SetVec3(m_.lightDir, glm::normalize(l.direction));
    SetVec3(m_.lightColour, l.color);
    SetVec3(m_.skyAmbient, l.environment.ambient);
    SetVec3(m_.groundAmbient, l.environment.ambient * 0.6f);
    SetVec3(m_.fogColour, l.environment.fogColor);
    if (v.fog)
        glUniform2f(m_.fog, l.environment.fogStart, l.environment.fogEnd);
    else
        glUniform2f(m_.fog, 1e9f, 2e9f);
    SetVec3(m_.eye, v.eye);
    // Models without vertex colours read white.
    glVertexAttrib4f(3, 1, 1, 1, 1);
    world.ForEachLive<ModelMesh>([&](ModelMesh& m) { DrawModel(m, frustum, time); });
    world.ForEachLive<CharacterFigure>([&](CharacterFigure& f) {
        if (f.model) DrawFigureModel(f, frustum, time);
    });
}

void WorldRenderer::DrawModelMesh(const Model& model, const ModelMeshData& mesh, const glm::mat4& world, bool skinned,
                                  int paintSlot, const Material& paint) {
    const glm::mat3 normal = glm::inverseTranspose(glm::mat3(world));
    glUniformMatrix4fv(m_.model, 1, GL_FALSE, glm::value_ptr(world));
    glUniformMatrix3fv(m_.normal, 1, GL_FALSE, glm::value_ptr(normal));
    skinned = skinned && !jointMatrices_.empty();
    if (skinned)
        glUniformMatrix4fv(m_.joints, GLsizei(jointMatrices_.size()), GL_FALSE, glm::value_ptr(jointMatrices_[0]));
    glUniform1i(m_.skinned, skinned ? 1 : 0);
    const auto& buffers = models_.For(mesh);
    for (size_t i = 0; i < buffers.size(); ++i) {
        const int k = mesh.primitives[i].material;
        const ModelMaterial* mat = k >= 0 ? &model.materials[size_t(k)] : nullptr;
        Vec3 colour = mat ? Vec3(mat->baseColour) : Vec3(1);
        float tiling = 1;
        const gl::Texture* texture = mat && mat->image >= 0 ? &models_.ForImage(model.images[size_t(mat->image)])
                                                            : &textures_.Pattern(TexturePattern::None);
        if (k >= 0 && k == paintSlot) {
            colour *= paint.color;
            if (paint.picture || paint.pattern != TexturePattern::None) {
                texture = &textures_.ForMaterial(paint);
                tiling = paint.tiling;
            }
        }
        SetVec3(m_.colour, colour);
        glUniform1f(m_.tiling, tiling);
        texture->Bind(0);
        buffers[i]->Draw();
    }
}

void WorldRenderer::DrawModel(const ModelMesh& m, const Frustum& frustum, float time) {
    const ModelMeshData* mesh = m.Mesh();
    if (!mesh) return;
    const glm::mat4 world = WorldMatrix(m.object());
    const bool skinned = m.Skinned();
    if (!Visible(frustum, *mesh, world, skinned ? 1.6f : 1.0f)) return;
    if (skinned) m.Pose(time, jointMatrices_);
    DrawModelMesh(*m.model, *mesh, world, skinned, m.paintMaterial(), m.paint);
}

void WorldRenderer::DrawFigureModel(const CharacterFigure& f, const Frustum& frustum, float time) {
    const ModelMeshData* mesh = f.ModelBody();
    if (!mesh) return;
    const glm::mat4 world = WorldMatrix(f.object()) * f.ModelScale();
    if (!Visible(frustum, *mesh, world, 1.6f)) return;
    f.PoseModel(time, jointMatrices_);
    DrawModelMesh(*f.model, *mesh, world, true, f.ShirtMaterial(), f.outfit);
}

}  // namespace hs
