#include "platform/render/renderer.h"

#include "platform/core/engine.h"
#include "platform/core/log.h"
#include "platform/packages/minimap.h"
#include "platform/render/camera.h"
#include "platform/render/step_pointer_place.h"
#include "platform/render/ui_painter.h"
#include "platform/render/world_renderer.h"
#include "platform/ui/ad_card.h"
#include "platform/ui/skin.h"
#include "platform/ui/ui_layout.h"
#include "platform/ui/ui_rect.h"

namespace hs {

namespace {
const Vec3 kNoCamera{0.09f, 0.11f, 0.15f};
}

bool Renderer::Init(const std::filesystem::path& assetsDir, std::string& error) {
    gl::DetectApi();
    size_t icons = 0;
    const char32_t* codepoints = skin::IconCodepoints(icons);
    if (!font_.Load(Font::DefaultCandidates(assetsDir), error)) return false;
    // Without the icon font the interface still works: its captions carry the meaning.
    if (std::string iconError;
        !icons_.LoadIcons(Font::IconCandidates(assetsDir), codepoints, icons, iconError))
        LogLine("No icons: {}", iconError);
    return batch_.Init(error) && world_.Init(error) && filter_.Init(error);
}

Rect Renderer::MapRect(float width, float height, float scale) {
    float side = 200 * scale, margin = 16 * scale;
    return {width - side - margin, height - side - margin, side, side};
}

Lighting Renderer::DrawCameras(World& world, float w, float h, float t) {
    Camera::ActiveCameras(world, cameras_);
    // The cameras' pictures go through the edge filter when the quality asks for it.
    const bool filtered = !cameras_.empty() && LevelOf(quality()).antiAlias;
    if (filtered) filter_.Begin(int(w), int(h));
    glViewport(0, 0, GLsizei(w), GLsizei(h));
    glClearColor(kNoCamera.r, kNoCamera.g, kNoCamera.b, 1);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);

    Lighting lighting;
    if (!cameras_.empty()) {
        lighting = Lighting::Of(world);
        world_.BeginFrame(world, t);
    }
    for (const Camera* camera : cameras_) world_.Draw(View::Of(*camera, w, h), lighting);
    if (filtered) filter_.Finish();
    return lighting;
}

void Renderer::RenderWorld(Engine& engine, int width, int height) {
    DrawCameras(engine.world(), float(width), float(height), float(engine.time().time()));
}

void Renderer::Render(Engine& engine, const UiLayout& layout, const EventSystem& events,
                      const AdCards* cards) {
    World& world = engine.world();
    const float w = layout.width(), h = layout.height();
    const float t = float(engine.time().time());
    const Lighting lighting = DrawCameras(world, w, h, t);

    const MiniMap* map = world.FindObjectOfType<MiniMap>();
    if (map && (!map->enabled() || !map->followed())) map = nullptr;
    // The map's own UiRect places it on the whole screen when it has one.
    const UiRect* mapPlace = map ? map->object().GetComponent<UiRect>() : nullptr;
    const Rect mapRect =
        mapPlace ? mapPlace->Place({0, 0, w, h}, layout.scale()) : MapRect(w, h, layout.scale());
    if (map) {
        if (cameras_.empty()) world_.BeginFrame(world, t);
        world_.Draw(View::TopDown(map->followed()->position(), map->range, mapRect), lighting);
    }

    const bool newScene = engine.sceneName() != motionScene_;
    motionScene_ = engine.sceneName();
    motion_.Update(layout, events, engine.time().unscaledDeltaTime(), newScene);
    UiPainter painter(batch_, font_, icons_, textures_);
    batch_.Begin(int(w), int(h));
    if (map) painter.PaintMapOverlay(*map, mapRect, layout.scale());
    painter.Paint(layout, events, motion_);
    if (map && !cameras_.empty())
        PaintStepPointers(*map, mapRect, *cameras_.back(), painter, layout);
    if (cards) painter.PaintAdCard(*cards, w, h, layout.scale());
    batch_.Flush();
}

// The map's markers (the current step of the mission) that the main view
// cannot see, each as a pointer at the screen's edge on its side, so that
// the player always knows which way to go. Each keeps clear of the
// interface's widgets and the map, and none shows while a pop-up is up.
void Renderer::PaintStepPointers(const MiniMap& map, const Rect& mapRect, const Camera& camera,
                                 UiPainter& painter, const UiLayout& layout) {
    if (PopupOpen(layout)) return;
    const float w = layout.width(), h = layout.height();
    const View view = View::Of(camera, w, h);
    const glm::mat4 toClip = view.projection * view.view;
    std::vector<Rect> keepClear;  // gathered once a marker is out of view
    for (const Ref<Object>& m : map.markers) {
        const Object* marker = m.get();
        if (!marker || !marker->activeInHierarchy()) continue;
        const glm::vec4 clip = toClip * glm::vec4(marker->position(), 1);
        Vec2 ndc = glm::vec2(clip) / std::max(std::abs(clip.w), 1e-4f);
        if (clip.w > 0 && std::abs(ndc.x) < 0.95f && std::abs(ndc.y) < 0.95f) continue;  // in view
        if (clip.w <= 0) ndc = -ndc;  // behind: the other way
        if (glm::length(ndc) < 1e-4f) ndc = {0, -1};
        const Vec2 direction = glm::normalize(ndc);
        if (keepClear.empty()) {
            keepClear = PointerObstacles(layout);
            keepClear.push_back(mapRect);
        }
        if (const auto at = PointerPlace(direction, w, h, layout.scale(), keepClear))
            painter.PaintPointer(*at, direction, layout.scale());
    }
}

Pixels Renderer::ReadPixels(int width, int height) const {
    Pixels px;
    px.Fill(width, height, 0, 0, 0);
    glPixelStorei(GL_PACK_ALIGNMENT, 4);
    glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, px.rgba.data());
    for (size_t i = 3; i < px.rgba.size(); i += 4) px.rgba[i] = 255;
    return px;
}

}  // namespace hs
