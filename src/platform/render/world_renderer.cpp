#include "platform/render/world_renderer.h"

#include <glm/gtc/matrix_inverse.hpp>
#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtc/type_ptr.hpp>

#include "platform/core/object.h"
#include "platform/core/world.h"
#include "platform/render/camera.h"
#include "platform/render/mesh_renderer.h"

namespace hs {

namespace {

const char* kLitVertex = R"(
layout(location = 0) in vec3 aPos;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec2 aUv;
layout(location = 10) in mat4 iModel;
layout(location = 14) in vec4 iColour;
uniform mat4 uViewProj;
out vec3 vWorld;
out vec3 vNormal;
out vec2 vUv;
out vec3 vColour;
void main() {
    vec4 world = iModel * vec4(aPos, 1.0);
    vWorld = world.xyz;
    // The cofactor matrix: the inverse transpose up to a scale, which normalising removes.
    mat3 m = mat3(iModel);
    vNormal = mat3(cross(m[1], m[2]), cross(m[2], m[0]), cross(m[0], m[1])) * aNormal;
    vUv = aUv * iColour.w;
    vColour = iColour.rgb;
    gl_Position = uViewProj * world;
}
)";

const char* kLitFragment = R"(
in vec3 vWorld;
in vec3 vNormal;
in vec2 vUv;
in vec3 vColour;
uniform sampler2D uTexture;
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
    vec3 albedo = vColour * texture(uTexture, vUv).rgb;
    vec3 ambient = mix(uGroundAmbient, uSkyAmbient, n.y * 0.5 + 0.5);
    vec3 light = ambient + uLightColour * max(dot(n, -uLightDir), 0.0);
    float fog = clamp((distance(vWorld, uEye) - uFog.x) / max(uFog.y - uFog.x, 0.001), 0.0, 1.0);
    outColour = vec4(mix(albedo * light, uFogColour, fog), 1.0);
}
)";

// A triangle over the whole viewport; each pixel finds its view ray.
const char* kSkyVertex = R"(
out vec2 vNdc;
void main() {
    vec2 p = vec2(gl_VertexID == 1 ? 3.0 : -1.0, gl_VertexID == 2 ? 3.0 : -1.0);
    vNdc = p;
    gl_Position = vec4(p, 0.999, 1.0);
}
)";

const char* kSkyFragment = R"(
in vec2 vNdc;
uniform mat4 uInverse;
uniform vec3 uEye;
uniform vec3 uTop;
uniform vec3 uHorizon;
uniform vec3 uGround;
out vec4 outColour;
void main() {
    vec4 far = uInverse * vec4(vNdc, 1.0, 1.0);
    vec3 dir = normalize(far.xyz / far.w - uEye);
    vec3 c = dir.y >= 0.0 ? mix(uHorizon, uTop, pow(dir.y, 0.6)) : mix(uHorizon, uGround, min(1.0, -dir.y * 6.0));
    outColour = vec4(c, 1.0);
}
)";

void SetVec3(GLint at, Vec3 v) { glUniform3f(at, v.x, v.y, v.z); }

}  // namespace

glm::mat4 WorldMatrix(const Object& o) { return o.worldMatrix(); }

View View::Of(const Camera& camera, float width, float height) {
    View v;
    const Object& o = camera.object();
    const auto& r = camera.viewport;
    v.viewport = {r.x * width, r.y * height, r.width * width, r.height * height};
    v.eye = o.position();
    // The world is left-handed (+z forward, +x right), so are the view and projection.
    v.view = glm::lookAtLH(v.eye, v.eye + o.forward(), o.up());
    float aspect = v.viewport.h > 0 ? v.viewport.w / v.viewport.h : 1;
    v.projection = glm::perspectiveLH_NO(glm::radians(camera.fieldOfView), aspect, camera.nearClip, camera.farClip);
    return v;
}

View View::TopDown(Vec3 centre, float range, const Rect& viewport) {
    View v;
    v.viewport = viewport;
    v.eye = centre + Vec3(0, 300, 0);
    v.view = glm::lookAtLH(v.eye, centre, Vec3(0, 0, 1));
    v.projection = glm::orthoLH_NO(-range, range, -range, range, 1.0f, 600.0f);
    v.sky = false;
    v.fog = false;
    return v;
}

bool WorldRenderer::Init(std::string& error) {
    if (!lit_.Build(kLitVertex, kLitFragment, error) || !sky_.Build(kSkyVertex, kSkyFragment, error)) return false;
    u_ = {lit_.Uniform("uViewProj"),   lit_.Uniform("uLightDir"),  lit_.Uniform("uLightColour"),
          lit_.Uniform("uSkyAmbient"), lit_.Uniform("uGroundAmbient"), lit_.Uniform("uFogColour"),
          lit_.Uniform("uFog"),        lit_.Uniform("uEye")};
    s_ = {sky_.Uniform("uInverse"), sky_.Uniform("uEye"), sky_.Uniform("uTop"), sky_.Uniform("uHorizon"),
          sky_.Uniform("uGround")};
    for (int k = 0; k < int(meshes_.size()); ++k) {
        meshes_[size_t(k)] = std::make_unique<gl::Mesh>();
        meshes_[size_t(k)]->Upload(BuildPrimitive(Primitive(k)));
    }
    glVertexAttrib1f(gl::kOcclusionLocation, 1);
    glGenVertexArrays(1, &skyVao_);
    return InitModels(error);
}

void WorldRenderer::DrawSky(const View& v, const Lighting& l) {
    glDepthMask(GL_FALSE);
    sky_.Use();
    glm::mat4 inverse = glm::inverse(v.projection * v.view);
    glUniformMatrix4fv(s_.inverse, 1, GL_FALSE, glm::value_ptr(inverse));
    SetVec3(s_.eye, v.eye);
    SetVec3(s_.top, l.environment.skyTop);
    SetVec3(s_.horizon, l.environment.skyHorizon);
    SetVec3(s_.ground, l.environment.ground);
    glBindVertexArray(skyVao_);
    glDrawArrays(GL_TRIANGLES, 0, 3);
    glDepthMask(GL_TRUE);
}

void WorldRenderer::Gather(const World& world, float time) {
    list_.Clear();
    auto add = [&](Primitive shape, const glm::mat4& model, const Material& m) {
        const gl::Mesh& mesh = *meshes_[size_t(shape)];
        list_.Add(mesh, mesh.radius(), textures_.ForMaterial(m), model, m.color, m.tiling);
    };
    world.ForEachLive<MeshRenderer>([&](MeshRenderer& m) {
        glm::mat4 model = WorldMatrix(m.object()) * glm::translate(glm::mat4(1), m.offset) *
                          glm::scale(glm::mat4(1), m.size);
        add(m.primitive, model, m.material);
    });
    world.ForEachLive<CharacterFigure>([&](CharacterFigure& f) {
        if (f.model) return;  // drawn in the model pass
        glm::mat4 base = WorldMatrix(f.object());
        f.BuildParts(time, parts_);
        for (const FigurePart& p : parts_) add(p.shape, base * p.local, p.material);
    });
}

void WorldRenderer::DrawSelected() {
    instances_.Upload(list_.instances().data(), list_.instances().size() * sizeof(InstanceData));
    for (const Batch& b : list_.batches()) {
        b.texture->Bind(0);
        b.mesh->DrawInstanced(instances_, b.first, b.count);
    }
}

void WorldRenderer::Draw(const World& world, const View& v, const Lighting& l, float time) {
    const Rect& r = v.viewport;
    glViewport(GLint(r.x), GLint(r.y), GLsizei(r.w), GLsizei(r.h));
    glEnable(GL_SCISSOR_TEST);
    glScissor(GLint(r.x), GLint(r.y), GLsizei(r.w), GLsizei(r.h));
    const Vec3 clear = v.sky ? l.environment.skyHorizon : l.environment.ground;
    glClearColor(clear.r, clear.g, clear.b, 1);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    glDisable(GL_BLEND);
    if (v.sky) DrawSky(v, l);

    Gather(world, time);
    const glm::mat4 viewProj = v.projection * v.view;
    Reach reach;
    reach.eye = v.eye;
    // Past the fog's end nothing shows; small props go well before it.
    if (v.fog) reach.farthest = l.environment.fogEnd;
    reach.smallest = 1 / LevelOf(quality_).drawDistance;
    list_.Select(Frustum(viewProj), reach);

    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LESS);
    glEnable(GL_CULL_FACE);
    glCullFace(GL_BACK);
    glFrontFace(GL_CW);  // counter-clockwise seen from outside, in a left-handed world
    lit_.Use();
    glUniformMatrix4fv(u_.viewProj, 1, GL_FALSE, glm::value_ptr(viewProj));
    SetVec3(u_.lightDir, glm::normalize(l.direction));
    SetVec3(u_.lightColour, l.color);
    SetVec3(u_.skyAmbient, l.environment.ambient);
    SetVec3(u_.groundAmbient, l.environment.ambient * 0.6f);
    SetVec3(u_.fogColour, l.environment.fogColor);
    if (v.fog)
        glUniform2f(u_.fog, l.environment.fogStart, l.environment.fogEnd);
    else
        glUniform2f(u_.fog, 1e9f, 2e9f);
    SetVec3(u_.eye, v.eye);
    DrawSelected();
    DrawModels(world, v, l, Frustum(viewProj), time);
    glBindVertexArray(0);
    glDisable(GL_SCISSOR_TEST);
}

}  // namespace hs
