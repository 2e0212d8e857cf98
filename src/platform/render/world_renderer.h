#pragma once
// Draws the 3D world for one view: the sun's shadow maps, then the enabled
// MeshRenderers and CharacterFigures that the view can see, instanced in
// batches of one mesh and texture, then the ModelMeshes and the figures with
// models (skinned on the GPU), all lit by the sun (shadowed) and the light of
// sky and ground, fading into a distance haze that matches the sky, and the
// sky itself in the gaps. What it costs follows the quality setting.
#include <array>
#include <deque>
#include <memory>
#include <vector>

#include <glm/mat4x4.hpp>

#include "platform/render/character_figure.h"
#include "platform/render/draw_list.h"
#include "platform/render/gpu.h"
#include "platform/render/lighting.h"
#include "platform/render/model_gpu.h"
#include "platform/render/palette.h"
#include "platform/render/render_quality.h"
#include "platform/render/shader.h"
#include "platform/render/shadow_cascades.h"
#include "platform/render/shadow_map.h"
#include "platform/render/sky.h"
#include "platform/render/texture_library.h"
#include "platform/ui/ui_rect.h"

namespace hs {

class Camera;
class ModelMesh;
class Object;
class World;

struct View {
    glm::mat4 view{1}, projection{1};
    Vec3 eye{0, 0, 0};
    Rect viewport;  // window pixels
    float nearClip = 0.1f, farClip = 1000;
    bool sky = true;  // false: clear to the ground colour (the mini-map)
    bool fog = true;
    bool shadows = true;

    // A camera's view into its viewport rectangle of a window of that size.
    static View Of(const Camera& camera, float width, float height);
    // Straight down on `centre`, `range` metres to each edge, north (+z) up.
    static View TopDown(Vec3 centre, float range, const Rect& viewport);
};

// The object's transform as a matrix, its parents' included.
glm::mat4 WorldMatrix(const Object& o);

class WorldRenderer {
public:
    bool Init(std::string& error);
    // What the world shows this frame, at game time `time`: once a frame,
    // before the views are drawn.
    void BeginFrame(const World& world, float time);
    void Draw(const View& view, const Lighting& lighting);
    void SetQuality(Quality q) { quality_ = q; }
    Quality quality() const { return quality_; }
    // The textures and model buffers a new scene does not draw are freed (scene_cache.h).
    void StartScene() {
        textures_.StartScene();
        models_.StartScene();
    }
    size_t ReleaseUnused() { return textures_.ReleaseUnused() + models_.ReleaseUnused(); }

private:
    // Every primitive's instance of the world into list_.
    void Gather(const World& world, float time);
    // list_'s selection, batch by batch; without textures for depth only.
    void DrawSelected(bool textured);
    // The sun's shadow maps for this view; the number of cascades drawn (0: none).
    int DrawShadows(const View& view, const Palette& palette);

    // The uniforms the lit fragment shader reads, in the world's and the model's program.
    struct LitUniforms {
        GLint viewProj, eye, viewForward, skyAmbient, groundAmbient, fog, shadow, shadowOffset,
            cascades, cascadeSplit, shadowRange, shadowTexel, shadowTaps;
        PaletteUniforms palette;
        static LitUniforms Of(const gl::Shader& shader);
    };
    // The frame's light, haze and shadow maps into the program in use.
    void SetLight(const LitUniforms& u, const View& view, const Lighting& lighting,
                  const Palette& palette, int cascades) const;

    // The model pass (world_renderer_models.cpp): the model meshes of the
    // frame in modelList_, drawn lit or as shadow casters into a cascade.
    // See-through parts (glass) are left out of both and drawn last, blended.
    struct ModelUniforms {
        GLint colour, painted, skinned, joints, opacity;
        bool textured;
    };
    // What a model batch needs beyond its instances: its model and mesh,
    // its paint, and for a skinned mesh what poses it and its pose (once a frame).
    struct ModelItem {
        const Model* model;
        const ModelMeshData* mesh;
        int paintSlot;
        const gl::Texture* paintTexture;  // nullptr: the file's pictures
        const ModelMesh* skinnedMesh;
        const CharacterFigure* figure;
        int pose, joints;  // into poses_; pose -1: not posed yet this frame
    };
    // How a mesh that is not skinned is painted: copies painted alike batch together.
    struct ModelLook {
        int paintSlot;
        const gl::Texture* paintTexture;
    };
    bool InitModels(std::string& error);
    void GatherModels(const World& world);
    void AddModel(const Model& model, const ModelMeshData& mesh, const glm::mat4& world,
                  int paintSlot, const Material& paint, const ModelMesh* skinnedMesh,
                  const CharacterFigure* figure);
    const void* LookOf(int paintSlot, const gl::Texture* paintTexture);
    void PoseOnce(ModelItem& item);
    void DrawModels(const View& view, const Lighting& lighting, const Palette& palette,
                    const Frustum& frustum, const Reach& reach, int cascades);
    void DrawModelCasters(const glm::mat4& viewProj, const Reach& reach);
    // The see-through parts of the camera's selection, over everything else.
    void DrawModelGlass(const View& view, const Lighting& lighting, const Palette& palette,
                        int cascades);
    // The selected batches' opaque parts, or with `glass` only their see-through ones.
    void DrawModelBatches(const ModelUniforms& u, bool glass);
    static bool IsGlass(const ModelItem& item, int material);
    void UploadModelSelection();

    Quality quality_ = Quality::Medium;
    gl::Shader lit_, depth_;
    Sky sky_;
    gl::ShadowMap shadows_;
    std::array<ShadowCascade, kMaxCascades> cascades_{};
    std::array<std::unique_ptr<gl::Mesh>, 5> meshes_;
    TextureLibrary textures_{TextureLibrary::Colour::Srgb};
    LitUniforms u_{};
    GLint depthViewProj_ = -1;
    std::vector<FigurePart> parts_;  // reused each frame
    gl::Shader model_, modelDepth_;
    LitUniforms modelLight_{};
    ModelUniforms m_{}, md_{};
    GLint modelDepthViewProj_ = -1;
    gl::ModelLibrary models_;
    float frameTime_ = 0;
    DrawList list_, modelList_;
    gl::InstanceBuffer instances_, modelInstances_;
    // Kept from frame to frame, so that a frame allocates nothing once they have grown.
    std::vector<ModelItem> modelItems_;
    std::vector<glm::mat4> jointMatrices_, poses_;
    std::deque<ModelLook> looks_;  // every look seen; few, and their addresses are batch keys
    std::deque<char> skinKeys_;    // one batch key for each skinned mesh of a frame
    size_t skinnedCount_ = 0;
};

}  // namespace hs
