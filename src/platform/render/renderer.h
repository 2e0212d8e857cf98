#pragma once
// The window's renderer, called in step 7 of the frame: the active cameras
// in depth order, each into its viewport rectangle (a scene without one shows
// a plain background), through the edge filter on the quality settings that
// have it; the mini-map's top-down view in its corner; then the interface
// and the ad card on top. Headless runs make none: no GL at all.
#include <filesystem>
#include <string>

#include "platform/render/font.h"
#include "platform/render/pixels.h"
#include "platform/render/post_filter.h"
#include "platform/render/sprite_batch.h"
#include "platform/render/texture_library.h"
#include "platform/render/world_renderer.h"
#include "platform/ui/ui_motion.h"

namespace hs {

class AdCards;
class Engine;
class EventSystem;
class UiLayout;

class Renderer {
public:
    // Needs a current GL 3.3 core (or GLES 3.0) context.
    bool Init(const std::filesystem::path& assetsDir, std::string& error);

    void Render(Engine& engine, const UiLayout& layout, const EventSystem& events,
                const AdCards* cards);
    // The cameras' views alone, without the interface or the mini-map (the
    // pictures the game renders of its own world).
    void RenderWorld(Engine& engine, int width, int height);
    // What the last Render drew, bottom row first.
    Pixels ReadPixels(int width, int height) const;

    const Font& font() const { return font_; }
    void SetQuality(Quality q) { world_.SetQuality(q); }
    Quality quality() const { return world_.quality(); }
    // After a scene change: StartScene, a few frames of the new scene, then
    // ReleaseUnused frees the textures and buffers those frames did not use;
    // the number freed.
    void StartScene() {
        textures_.StartScene();
        world_.StartScene();
    }
    size_t ReleaseUnused() { return textures_.ReleaseUnused() + world_.ReleaseUnused(); }
    // Whether the last Render drew a camera's view of the world.
    bool drewWorld() const { return !cameras_.empty(); }
    // Where the mini-map sits in a window of that size when its object has no UiRect.
    static Rect MapRect(float width, float height, float scale);

private:
    Lighting DrawCameras(World& world, float w, float h, float t);
    void PaintStepPointers(const class MiniMap& map, const Rect& mapRect, const Camera& camera,
                           class UiPainter& painter, const UiLayout& layout);

    Font font_, icons_;
    SpriteBatch batch_;
    UiMotion motion_;
    std::string motionScene_;  // the scene the motion has seen, so a new one shows at once
    TextureLibrary textures_;
    WorldRenderer world_;
    gl::PostFilter filter_;
    std::vector<Camera*> cameras_;  // this frame's cameras, kept to spare an allocation per frame
};

}  // namespace hs
