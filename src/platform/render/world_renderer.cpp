/*
 * Turns the world's live objects into draw lists once a frame, then renders any number of views
 * from them. Init must succeed first, since it builds the shaders and the primitive meshes that
 * gathering dereferences. BeginFrame fills the lists and stores the time; each Draw then fits and
 * fills the shadow maps, clears its viewport, and draws primitives, models, sky and glass in that
 * order. The lists are shared state: every Select replaces the selection before it, so the shadow
 * passes and the camera pass each select, upload and draw in turn.
 */
#include "platform/render/world_renderer.h"

#include <glm/gtc/matrix_inverse.hpp>
#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtc/type_ptr.hpp>

#include "platform/core/object.h"
#include "platform/core/world.h"
#include "platform/render/camera.h"
#include "platform/render/mesh_renderer.h"
#include "platform/render/world_shaders.h"

namespace hs {

namespace {

void SetVec3(GLint at, Vec3 v) { glUniform3f(at, v.x, v.y, v.z); }

// Clip space to texture space: [-1, 1] to [0, 1].
const glm::mat4 kToTexture = glm::scale(glm::translate(glm::mat4(1), Vec3(0.5f)), Vec3(0.5f));

// How far off a surface its shadow is looked up, in texels of its cascade.
constexpr float kNormalOffset = 1.5f;

}  // namespace

glm::mat4 WorldMatrix(const Object& o) { return o.worldMatrix(); }

// The camera's viewport is in fractions of the window: a width of 0.25 in a 1280 pixel window
// gives 320 pixels. The result goes to glViewport as it is, so y counts from the bottom edge.
View View::Of(const Camera& camera, float width, float height) {
    View v;
    const Object& o = camera.object();
    const auto& r = camera.viewport;
    v.viewport = {r.x * width, r.y * height, r.width * width, r.height * height};
    v.eye = o.position();
    // The world is left-handed (+z forward, +x right), so are the view and projection.
    v.view = glm::lookAtLH(v.eye, v.eye + o.forward(), o.up());
    // A viewport without height gets an aspect of 1 rather than a division by zero.
    float aspect = v.viewport.h > 0 ? v.viewport.w / v.viewport.h : 1;
    v.projection = glm::perspectiveLH_NO(glm::radians(camera.fieldOfView), aspect, camera.nearClip,
                                         camera.farClip);
    v.nearClip = camera.nearClip;
    v.farClip = camera.farClip;
    return v;
}

// The eye sits 300 above the centre with clip planes at 1 and 600, so what lies from 299 above the
// centre to 300 below it is kept. Up has to be +z here: world up would be parallel to the line of
// sight and leave lookAt without a sideways axis. The square range fills the viewport, so one that
// is not square stretches the picture.
View View::TopDown(Vec3 centre, float range, const Rect& viewport) {
    View v;
    v.viewport = viewport;
    v.eye = centre + Vec3(0, 300, 0);
    v.view = glm::lookAtLH(v.eye, centre, Vec3(0, 0, 1));
    v.projection = glm::orthoLH_NO(-range, range, -range, range, 1.0f, 600.0f);
    v.nearClip = 1;
    v.farClip = 600;
    v.sky = false;
    v.fog = false;
    v.shadows = false;
    return v;
}

bool WorldRenderer::Init(std::string& error) {
    if (!lit_.Build(shaders::kLitVertex, shaders::kLitFragment, error) ||
        !depth_.Build(shaders::kDepthVertex, shaders::kDepthFragment, error) || !sky_.Init(error))
        return false;
    u_ = LitUniforms::Of(lit_);
    depthViewProj_ = depth_.Uniform("uViewProj");
    // The enum's value is the index into meshes_, here and in Gather, so a new primitive also
    // needs a larger array.
    for (int k = 0; k < int(meshes_.size()); ++k) {
        meshes_[size_t(k)] = std::make_unique<gl::Mesh>();
        meshes_[size_t(k)]->Upload(BuildPrimitive(Primitive(k)));
    }
    // Where no vertex array feeds this attribute, the shader reads this constant instead.
    glVertexAttrib1f(gl::kOcclusionLocation, 1);
    return InitModels(error);
}

// The initialiser follows the declaration order of the struct's fields. They are all GLint, so a
// swapped pair compiles and silently sets the wrong uniforms. The call leaves the program in use,
// with texture unit 0 for pictures and 1 for the shadow map, matching the Bind calls made while
// drawing.
WorldRenderer::LitUniforms WorldRenderer::LitUniforms::Of(const gl::Shader& s) {
    LitUniforms u{s.Uniform("uViewProj"),      s.Uniform("uEye"),
                  s.Uniform("uViewForward"),   s.Uniform("uSkyAmbient"),
                  s.Uniform("uGroundAmbient"), s.Uniform("uFog"),
                  s.Uniform("uShadow"),        s.Uniform("uShadowOffset"),
                  s.Uniform("uCascades"),      s.Uniform("uCascadeSplit"),
                  s.Uniform("uShadowRange"),   s.Uniform("uShadowTexel"),
                  s.Uniform("uShadowTaps"),    {}};
    u.palette.Find(s);
    s.Use();
    glUniform1i(s.Uniform("uTexture"), 0);
    glUniform1i(s.Uniform("uShadowMap"), 1);
    glUniform1f(s.Uniform("uOpacity"), 1);
    return u;
}

// Uniform calls write to the program in use, so the one that `u` was looked up in must be bound
// before this is called.
void WorldRenderer::SetLight(const LitUniforms& u, const View& v, const Lighting& l,
                             const Palette& palette, int cascades) const {
    u.palette.Set(palette);
    const glm::mat4 viewProj = v.projection * v.view;
    glUniformMatrix4fv(u.viewProj, 1, GL_FALSE, glm::value_ptr(viewProj));
    SetVec3(u.eye, v.eye);
    // The third row of a left-handed view matrix is the direction the eye looks in, in world
    // space.
    SetVec3(u.viewForward, Vec3(v.view[0][2], v.view[1][2], v.view[2][2]));
    SetVec3(u.skyAmbient, palette.skyAmbient);
    SetVec3(u.groundAmbient, palette.groundAmbient);
    // Without fog the haze begins farther off than anything drawn; the end stays beyond the start,
    // so the range between them is never zero.
    if (v.fog)
        glUniform2f(u.fog, l.environment.fogStart, l.environment.fogEnd);
    else
        glUniform2f(u.fog, 1e9f, 2e9f);
    glUniform1i(u.cascades, cascades);
    if (cascades > 0) {
        const QualityLevel& q = LevelOf(quality_);
        glm::mat4 toMap[kMaxCascades];
        for (int c = 0; c < kMaxCascades; ++c)
            toMap[c] = kToTexture * cascades_[size_t(c)].viewProj;
        glUniformMatrix4fv(u.shadow, kMaxCascades, GL_FALSE, glm::value_ptr(toMap[0]));
        glUniform2f(u.shadowOffset, cascades_[0].texel * kNormalOffset,
                    cascades_[1].texel * kNormalOffset);
        glUniform1f(u.cascadeSplit, cascades_[0].farDepth);
        glUniform1f(u.shadowRange, q.shadowRange);
        // The cascades lie side by side in one texture, so a texel is narrower across than down:
        // two cascades of 1024 give 1/2048 and 1/1024.
        glUniform2f(u.shadowTexel, 1.0f / float(q.shadowSize * q.cascades),
                    1.0f / float(q.shadowSize));
        glUniform1i(u.shadowTaps, q.softShadows ? 4 : 1);
        shadows_.Bind(1);
    }
}

void WorldRenderer::Gather(const World& world, float time) {
    list_.Clear();
    auto add = [&](Primitive shape, const glm::mat4& model, const Material& m, bool casts) {
        const gl::Mesh& mesh = *meshes_[size_t(shape)];
        list_.Add(mesh, mesh.radius(), textures_.ForMaterial(m), model, LinearColour(m.color),
                  m.tiling, casts);
    };
    world.ForEachLive<MeshRenderer>([&](MeshRenderer& m) {
        // Size applies first, then the offset, then the object's transform, so the offset is not
        // scaled by size: with size 2 and offset 1, a vertex at 0.5 lands at 2 in the object's
        // space.
        glm::mat4 model = WorldMatrix(m.object()) * glm::translate(glm::mat4(1), m.offset) *
                          glm::scale(glm::mat4(1), m.size);
        add(m.primitive, model, m.material, m.castShadows);
    });
    world.ForEachLive<CharacterFigure>([&](CharacterFigure& f) {
        if (f.model) return;  // drawn in the model pass
        glm::mat4 base = WorldMatrix(f.object());
        f.BuildParts(time, parts_);
        for (const FigurePart& p : parts_) add(p.shape, base * p.local, p.material, true);
    });
}

// Needs a Select on list_ beforehand. A batch's `first` counts into the instances uploaded here,
// and its untyped look and mesh are the texture and mesh that Gather added.
void WorldRenderer::DrawSelected(bool textured) {
    instances_.Upload(list_.instances().data(), list_.instances().size() * sizeof(InstanceData));
    for (const Batch& b : list_.batches()) {
        if (textured) static_cast<const gl::Texture*>(b.look)->Bind(0);
        static_cast<const gl::Mesh*>(b.mesh)->DrawInstanced(instances_, b.first, b.count);
    }
}

int WorldRenderer::DrawShadows(const View& v, const Palette& palette) {
    const QualityLevel& q = LevelOf(quality_);
    // A sun at or below the horizon casts nothing, and the returned 0 makes SetLight skip the
    // shadow uniforms and the map.
    if (!v.shadows || q.cascades == 0 || palette.sunDir.y <= 0) return 0;
    cascades_ = FitCascades({v.view, v.projection, v.nearClip, v.farClip}, -palette.sunDir,
                            q.shadowRange, q.cascades, q.shadowSize);
    GLint target = 0;
    // The view may be going to a framebuffer other than the window's, so the bound one is
    // remembered and put back after the last cascade.
    glGetIntegerv(GL_FRAMEBUFFER_BINDING, &target);
    shadows_.Prepare(q.shadowSize, q.cascades);
    depth_.Use();
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LESS);
    // The casters' far sides go into the map: a lit face then never shadows
    // itself, and closed shapes still shadow all behind them.
    glEnable(GL_CULL_FACE);
    glCullFace(GL_FRONT);
    glEnable(GL_POLYGON_OFFSET_FILL);
    glPolygonOffset(1.0f, 2.0f);
    glColorMask(GL_FALSE, GL_FALSE, GL_FALSE, GL_FALSE);
    Reach reach;
    reach.eye = v.eye;
    reach.smallest = 1 / LevelOf(quality_).drawDistance;
    reach.light = -palette.sunDir;
    reach.lightReach = kCasterReach;
    const Frustum view(v.projection * v.view);
    const Vec3 forward(v.view[0][2], v.view[1][2], v.view[2][2]);
    for (int c = 0; c < q.cascades; ++c) {
        const ShadowCascade& cascade = cascades_[size_t(c)];
        // Only what shades this cascade's slice of the view goes in its map.
        const Frustum slice = view.Between(v.eye, forward, cascade.nearDepth, cascade.farDepth);
        // Points at this pass's local slice, so it must be set anew for each cascade and not be
        // used after the loop body ends.
        reach.receivers = &slice;
        reach.floor = list_.Floor(slice);
        // The models' floor counts only when the primitives have none in this slice.
        if (reach.floor == DrawList::kNoFloor) reach.floor = modelList_.Floor(slice);
        shadows_.BeginCascade(c);
        glUniformMatrix4fv(depthViewProj_, 1, GL_FALSE, glm::value_ptr(cascade.viewProj));
        list_.Select(Frustum(cascade.viewProj), reach, /*castersOnly=*/true);
        DrawSelected(false);
        DrawModelCasters(cascade.viewProj, reach);
        // DrawModelCasters may have switched to the models' depth program, while the next
        // cascade's matrix has to go into this one.
        depth_.Use();
    }
    // Colour writes must be back on before Draw clears, because glClear obeys the mask too.
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
    glDisable(GL_POLYGON_OFFSET_FILL);
    glCullFace(GL_BACK);
    glBindFramebuffer(GL_FRAMEBUFFER, GLuint(target));
    return q.cascades;
}

// Call this once before the frame's views. Figures are posed later, on their first draw, at the
// time stored here, and that pose then serves every view until the next call.
void WorldRenderer::BeginFrame(const World& world, float time) {
    frameTime_ = time;
    Gather(world, time);
    GatherModels(world);
}

void WorldRenderer::Draw(const View& v, const Lighting& l) {
    const Palette palette = Palette::Of(l);
    glDisable(GL_BLEND);
    glFrontFace(GL_CW);  // counter-clockwise seen from outside, in a left-handed world
    // Comes after the winding is set, because the shadow pass culls by it, and before the viewport
    // and the camera's Select, because it renders to another target and leaves list_ holding the
    // last cascade's casters.
    const int cascades = DrawShadows(v, palette);

    const Rect& r = v.viewport;
    glViewport(GLint(r.x), GLint(r.y), GLsizei(r.w), GLsizei(r.h));
    // glClear ignores the viewport, so without the scissor a small view such as the mini-map would
    // wipe the whole target.
    glEnable(GL_SCISSOR_TEST);
    glScissor(GLint(r.x), GLint(r.y), GLsizei(r.w), GLsizei(r.h));
    const Vec3 clear = v.sky ? l.environment.skyHorizon : l.environment.ground;
    glClearColor(clear.r, clear.g, clear.b, 1);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);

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
    lit_.Use();
    SetLight(u_, v, l, palette, cascades);
    DrawSelected(true);
    // Selects the models for the camera and uploads them; DrawModelGlass reuses that selection, so
    // nothing may select on modelList_ in between.
    DrawModels(v, l, palette, Frustum(viewProj), reach, cascades);
    if (v.sky) sky_.Draw(v, palette, frameTime_);
    // Glass comes after the sky so that it blends over it as well as over the solid parts.
    DrawModelGlass(v, l, palette, cascades);
    // Later buffer or attribute calls then cannot alter the vertex array of the last mesh drawn.
    glBindVertexArray(0);
    glDisable(GL_SCISSOR_TEST);
}

}  // namespace hs
