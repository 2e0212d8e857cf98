#pragma once
// The world renderer as it was before culling, batching and shadows: every
// MeshRenderer, figure part and model mesh part drawn on its own every
// frame, one sun and ambient light. Kept only to measure the game's
// renderer against, in the same run (window_bench.cpp).
#include <array>
#include <memory>
#include <string>
#include <vector>

#include "platform/render/character_figure.h"
#include "platform/render/draw_list.h"
#include "platform/render/gpu.h"
#include "platform/render/lighting.h"
#include "platform/render/model_gpu.h"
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
    // Where a program takes the sun, the ambient and the fog.
    struct LightUniforms {
        GLint viewProj, lightDir, lightColour, skyAmbient, groundAmbient, fogColour, fog, eye;
        static LightUniforms Of(const gl::Shader& s);
    };
    static void SetLight(const LightUniforms& u, const View& v, const Lighting& l);

    void DrawWorld(const World& world, const View& view, const Lighting& lighting, float time);
    void DrawSky(const View& view, const Lighting& lighting);
    void DrawMesh(Primitive shape, const glm::mat4& model, const Material& material);
    // Models (reference_models.cpp).
    bool InitModels(const char* fragment, std::string& error);
    void DrawModels(const World& world, const View& view, const Lighting& lighting, float time);
    void DrawModel(const Model& model, const ModelMeshData& mesh, size_t instance, int paintSlot,
                   const Material& paint);

    gl::Shader lit_, sky_, model_;
    std::array<std::unique_ptr<gl::Mesh>, 5> meshes_;
    TextureLibrary textures_, uiTextures_;
    SpriteBatch batch_;
    GLuint skyVao_ = 0;
    struct {
        GLint model, normal, colour, tiling;
        LightUniforms light;
    } u_{};
    struct {
        GLint colour, skinned, joints;
        LightUniforms light;
    } m_{};
    gl::ModelLibrary models_;
    gl::InstanceBuffer instances_;
    std::vector<InstanceData> modelInstances_;
    std::vector<glm::mat4> joints_;
    struct {
        GLint inverse, eye, top, horizon, ground;
    } s_{};
    std::vector<FigurePart> parts_;
    std::vector<Camera*> cameras_;
};

}  // namespace hs
