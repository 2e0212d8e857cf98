#pragma once
// The world renderer as it was before culling, batching and shadows: every
// MeshRenderer and figure part drawn on its own every frame, one sun and
// ambient light. Kept only to measure the game's renderer against, in the
// same run (window_bench.cpp).
#include <array>
#include <memory>
#include <string>
#include <vector>

#include "platform/render/character_figure.h"
#include "platform/render/gpu.h"
#include "platform/render/lighting.h"
#include "platform/render/shader.h"
#include "platform/render/sprite_batch.h"
#include "platform/render/texture_library.h"
#include "platform/render/world_renderer.h"

namespace hs {

class AdCards;
class Engine;
class EventSystem;
class Font;
class UiLayout;

class ReferenceRenderer {
public:
    bool Init(std::string& error);
    // As Renderer::Render: the cameras, the mini-map, the interface.
    void Render(Engine& engine, const UiLayout& layout, const EventSystem& events,
                const AdCards* cards, const Font& font);

private:
    void DrawWorld(const World& world, const View& view, const Lighting& lighting, float time);
    void DrawSky(const View& view, const Lighting& lighting);
    void DrawMesh(Primitive shape, const glm::mat4& model, const Material& material);

    gl::Shader lit_, sky_;
    std::array<std::unique_ptr<gl::Mesh>, 5> meshes_;
    TextureLibrary textures_, uiTextures_;
    SpriteBatch batch_;
    GLuint skyVao_ = 0;
    struct {
        GLint model, normal, viewProj, colour, tiling, lightDir, lightColour, skyAmbient,
            groundAmbient, fogColour, fog, eye;
    } u_{};
    struct {
        GLint inverse, eye, top, horizon, ground;
    } s_{};
    std::vector<FigurePart> parts_;
    std::vector<Camera*> cameras_;
};

}  // namespace hs
