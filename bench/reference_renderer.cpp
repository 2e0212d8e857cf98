/*
 * Draws a whole frame with direct OpenGL calls: a view of the world for each active camera, a
 * top-down mini-map view if there is one to show, then the interface over them. Init must succeed
 * first, since it builds the programs, uniform locations and meshes that the drawing reads. Render
 * passes each view to DrawWorld, which clears its rectangle, lays down the sky, sets the light
 * once, then sends primitives and figure parts through DrawMesh before the models.
 */
#include "reference_renderer.h"

#include <glm/gtc/matrix_inverse.hpp>
#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtc/type_ptr.hpp>

#include "platform/core/engine.h"
#include "platform/core/object.h"
#include "platform/core/world.h"
#include "platform/packages/minimap.h"
#include "platform/render/camera.h"
#include "platform/render/mesh_renderer.h"
#include "platform/render/renderer.h"
#include "platform/render/ui_painter.h"
#include "platform/ui/ad_card.h"
#include "platform/ui/ui_layout.h"
#include "platform/ui/ui_motion.h"
#include "platform/ui/ui_rect.h"

namespace hs {

namespace {

const char* kLitVertex = R"(
layout(location = 0) in vec3 aPos;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec2 aUv;
uniform mat4 uModel;
uniform mat3 uNormal;
uniform mat4 uViewProj;
uniform float uTiling;
uniform vec3 uColour;
out vec3 vWorld;
out vec3 vNormal;
out vec2 vUv;
out vec3 vColour;
void main() {
    vec4 world = uModel * vec4(aPos, 1.0);
    vWorld = world.xyz;
    vNormal = uNormal * aNormal;
    vUv = aUv * uTiling;
    vColour = uColour;
    gl_Position = uViewProj * world;
}
)";

// Ambient runs from the ground colour where the normal points down to the sky colour where it
// points up; a level normal gets half of each. Fog grows linearly: with uFog (10, 50), a point 30
// away is (30 - 10) / 40 = 0.5 fogged. The 0.001 floor avoids dividing by zero when start and end
// are equal.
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

// The list fills the struct by position, so it must keep the order in which LightUniforms declares
// its members.
ReferenceRenderer::LightUniforms ReferenceRenderer::LightUniforms::Of(const gl::Shader& s) {
    return {s.Uniform("uViewProj"),      s.Uniform("uLightDir"),
            s.Uniform("uLightColour"),   s.Uniform("uSkyAmbient"),
            s.Uniform("uGroundAmbient"), s.Uniform("uFogColour"),
            s.Uniform("uFog"),           s.Uniform("uEye")};
}

// glUniform calls write to the program in use, so the program that `u` was looked up in must be
// current.
void ReferenceRenderer::SetLight(const LightUniforms& u, const View& v, const Lighting& l) {
    glm::mat4 viewProj = v.projection * v.view;
    glUniformMatrix4fv(u.viewProj, 1, GL_FALSE, glm::value_ptr(viewProj));
    SetVec3(u.lightDir, glm::normalize(l.direction));
    SetVec3(u.lightColour, l.color);
    SetVec3(u.skyAmbient, l.environment.ambient);
    SetVec3(u.groundAmbient, l.environment.ambient * 0.6f);
    SetVec3(u.fogColour, l.environment.fogColor);
    // Without fog the range starts so far off that the shader's factor clamps to 0 at ordinary
    // distances, which spares a second program.
    if (v.fog)
        glUniform2f(u.fog, l.environment.fogStart, l.environment.fogEnd);
    else
        glUniform2f(u.fog, 1e9f, 2e9f);
    SetVec3(u.eye, v.eye);
}

// Stops at the first step that fails and returns false, before any location is looked up or mesh
// uploaded.
bool ReferenceRenderer::Init(std::string& error) {
    if (!batch_.Init(error) || !lit_.Build(kLitVertex, kLitFragment, error) ||
        !sky_.Build(kSkyVertex, kSkyFragment, error) || !InitModels(kLitFragment, error))
        return false;
    u_ = {lit_.Uniform("uModel"), lit_.Uniform("uNormal"), lit_.Uniform("uColour"),
          lit_.Uniform("uTiling"), LightUniforms::Of(lit_)};
    s_ = {sky_.Uniform("uInverse"), sky_.Uniform("uEye"), sky_.Uniform("uTop"),
          sky_.Uniform("uHorizon"), sky_.Uniform("uGround")};
    // Each mesh sits at its Primitive's numeric value, which is how DrawMesh finds it; a new
    // primitive needs a larger meshes_ array too.
    for (int k = 0; k < int(meshes_.size()); ++k) {
        meshes_[size_t(k)] = std::make_unique<gl::Mesh>();
        meshes_[size_t(k)]->Upload(BuildPrimitive(Primitive(k)));
    }
    // A core profile draws only with a vertex array bound, even though the sky's corners come from
    // gl_VertexID and no buffer.
    glGenVertexArrays(1, &skyVao_);
    return true;
}

void ReferenceRenderer::Render(Engine& engine, const UiLayout& layout, const EventSystem& events,
                               const AdCards* cards, const Font& font) {
    World& world = engine.world();
    const float w = layout.width(), h = layout.height();
    const float t = float(engine.time().time());
    glViewport(0, 0, GLsizei(w), GLsizei(h));
    glClearColor(0.09f, 0.11f, 0.15f, 1);
    // Covers what no camera's viewport will reach, and the whole window when there are no cameras.
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    Camera::ActiveCameras(world, cameras_);
    Lighting lighting;
    if (!cameras_.empty()) lighting = Lighting::Of(world);
    for (const Camera* camera : cameras_) DrawWorld(world, View::Of(*camera, w, h), lighting, t);

    const MiniMap* map = world.FindObjectOfType<MiniMap>();
    // A map that is disabled or follows nothing counts as none, so followed() can be dereferenced
    // below.
    if (map && (!map->enabled() || !map->followed())) map = nullptr;
    const UiRect* mapPlace = map ? map->object().GetComponent<UiRect>() : nullptr;
    const Rect mapRect = mapPlace ? mapPlace->Place({0, 0, w, h}, layout.scale())
                                  : Renderer::MapRect(w, h, layout.scale());
    // Comes after the cameras, because each view clears its own rectangle and a later camera would
    // wipe the map.
    if (map)
        DrawWorld(world, View::TopDown(map->followed()->position(), map->range, mapRect), lighting,
                  t);

    // The interface as the game draws it, without motion: the text font
    // stands in for the icon font, so no icons are drawn.
    static const UiMotion still;
    UiPainter painter(batch_, font, font, uiTextures_);
    batch_.Begin(int(w), int(h));
    if (map) painter.PaintMapOverlay(*map, mapRect, layout.scale());
    painter.Paint(layout, events, still);
    if (cards) painter.PaintAdCard(*cards, w, h, layout.scale());
    batch_.Flush();
}

void ReferenceRenderer::DrawSky(const View& v, const Lighting& l) {
    // The sky writes no depth, so the world drawn after it is tested against the cleared buffer
    // alone.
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
    // glClear obeys the depth mask too: left off, the next view would keep this one's depths.
    glDepthMask(GL_TRUE);
}

void ReferenceRenderer::DrawMesh(Primitive shape, const glm::mat4& model, const Material& m) {
    // The inverse transpose keeps normals perpendicular under uneven scale: a scale of (2, 1, 1)
    // gives (0.5, 1, 1). The shader restores unit length.
    glm::mat3 normal = glm::inverseTranspose(glm::mat3(model));
    glUniformMatrix4fv(u_.model, 1, GL_FALSE, glm::value_ptr(model));
    glUniformMatrix3fv(u_.normal, 1, GL_FALSE, glm::value_ptr(normal));
    SetVec3(u_.colour, m.color);
    glUniform1f(u_.tiling, m.tiling);
    textures_.ForMaterial(m).Bind(0);
    meshes_[size_t(shape)]->Draw();
}

void ReferenceRenderer::DrawWorld(const World& world, const View& v, const Lighting& l,
                                  float time) {
    const Rect& r = v.viewport;
    glViewport(GLint(r.x), GLint(r.y), GLsizei(r.w), GLsizei(r.h));
    // glClear ignores the viewport but respects the scissor, so this confines the clear to the
    // view's rectangle.
    glEnable(GL_SCISSOR_TEST);
    glScissor(GLint(r.x), GLint(r.y), GLsizei(r.w), GLsizei(r.h));
    const Vec3 clear = v.sky ? l.environment.skyHorizon : l.environment.ground;
    glClearColor(clear.r, clear.g, clear.b, 1);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    glDisable(GL_BLEND);
    if (v.sky) DrawSky(v, l);

    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LESS);
    glEnable(GL_CULL_FACE);
    glCullFace(GL_BACK);
    glFrontFace(GL_CW);
    lit_.Use();
    SetLight(u_.light, v, l);

    world.ForEachLive<MeshRenderer>([&](MeshRenderer& m) {
        // Read from the right: size, then offset, then the object's matrix, so size does not
        // stretch the offset. With size 2 and offset 1 along x, a vertex at 0.5 lands at 2 in the
        // object's space.
        glm::mat4 model = WorldMatrix(m.object()) * glm::translate(glm::mat4(1), m.offset) *
                          glm::scale(glm::mat4(1), m.size);
        DrawMesh(m.primitive, model, m.material);
    });
    world.ForEachLive<CharacterFigure>([&](CharacterFigure& f) {
        if (f.model) return;  // drawn with the models
        glm::mat4 base = WorldMatrix(f.object());
        // parts_ is scratch space shared by all figures, so it must be drawn before the next
        // figure refills it.
        f.BuildParts(time, parts_);
        for (const FigurePart& p : parts_) DrawMesh(p.shape, base * p.local, p.material);
    });
    DrawModels(world, v, l, time);
    glBindVertexArray(0);
    // Left on, the scissor would also clip the interface and the next frame's full clear.
    glDisable(GL_SCISSOR_TEST);
}

}  // namespace hs
