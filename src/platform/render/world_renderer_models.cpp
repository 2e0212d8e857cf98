// The world renderer's model pass. Every frame the model meshes are gathered
// once into their own draw list: a mesh that is not skinned batches with
// every other copy of it painted alike (trees, lamp posts, fence posts,
// produce, chairs: one instanced draw per part), each skinned figure is a
// batch of its own, posed once a frame however many passes draw it. Each
// part takes its material's colour, picture and the vertex colours (or the
// paint on its paint slot) and goes through the same lit fragment shader as
// the primitives, so models and primitives share the linear colour, tone
// curve, ambient and haze. Models cast the sun's shadows too. Glass (a
// material blended in the file) is drawn last, see-through, and casts none.
#include <algorithm>

#include <glm/gtc/type_ptr.hpp>

#include "platform/core/object.h"
#include "platform/core/world.h"
#include "platform/model/model_mesh.h"
#include "platform/render/world_renderer.h"
#include "platform/render/world_shaders.h"

namespace hs {

namespace {

// Skinned meshes get room for their limbs to swing out of their rest sphere.
constexpr float kSkinnedMargin = 1.6f;

float LargestScale(const glm::mat4& m) {
    return std::max({glm::length(Vec3(m[0])), glm::length(Vec3(m[1])), glm::length(Vec3(m[2]))});
}

}  // namespace

bool WorldRenderer::InitModels(std::string& error) {
    if (!model_.Build(shaders::kModelVertex, shaders::kLitFragment, error)) return false;
    modelLight_ = LitUniforms::Of(model_);
    m_ = {model_.Uniform("uColour"), model_.Uniform("uPainted"), model_.Uniform("uSkinned"),
          model_.Uniform("uJoints"), model_.Uniform("uOpacity"), true};
    if (!modelDepth_.Build(shaders::kModelDepthVertex, shaders::kDepthFragment, error))
        return false;
    md_ = {-1, -1, modelDepth_.Uniform("uSkinned"), modelDepth_.Uniform("uJoints"), -1, false};
    modelDepthViewProj_ = modelDepth_.Uniform("uViewProj");
    return true;
}

const void* WorldRenderer::LookOf(int paintSlot, const gl::Texture* paintTexture) {
    for (const ModelLook& look : looks_)
        if (look.paintSlot == paintSlot && look.paintTexture == paintTexture) return &look;
    return &looks_.emplace_back(ModelLook{paintSlot, paintTexture});
}

void WorldRenderer::AddModel(const Model& model, const ModelMeshData& mesh, const glm::mat4& world,
                             int paintSlot, const Material& paint, const ModelMesh* skinnedMesh,
                             const CharacterFigure* figure) {
    const bool skinned = skinnedMesh || figure;
    const gl::Texture* paintTexture = nullptr;
    float tiling = 1;
    if (paintSlot >= 0 && (paint.picture || paint.pattern != TexturePattern::None)) {
        paintTexture = &textures_.ForMaterial(paint);
        tiling = paint.tiling;
    }
    const auto tag = uint32_t(modelItems_.size());
    modelItems_.push_back({&model, &mesh, paintSlot, paintTexture, skinnedMesh, figure, -1, 0});
    // Each skinned figure has a pose of its own, so a batch of its own.
    const void* look;
    if (skinned) {
        if (skinKeys_.size() <= skinnedCount_) skinKeys_.emplace_back();
        look = &skinKeys_[skinnedCount_++];
    } else {
        look = LookOf(paintSlot, paintTexture);
    }
    const float radius = mesh.radius * LargestScale(world) * (skinned ? kSkinnedMargin : 1.0f);
    modelList_.Add(&mesh, look, tag, Vec3(world * glm::vec4(mesh.centre, 1)), radius,
                   {world, glm::vec4(LinearColour(paint.color), tiling)});
}

void WorldRenderer::GatherModels(const World& world) {
    modelList_.Clear();
    modelItems_.clear();
    poses_.clear();
    skinnedCount_ = 0;
    world.ForEachLive<ModelMesh>([&](ModelMesh& m) {
        if (const ModelMeshData* mesh = m.Mesh())
            AddModel(*m.model, *mesh, WorldMatrix(m.object()), m.paintMaterial(), m.paint,
                     m.Skinned() ? &m : nullptr, nullptr);
    });
    world.ForEachLive<CharacterFigure>([&](CharacterFigure& f) {
        if (!f.model) return;
        if (const ModelMeshData* mesh = f.ModelBody())
            AddModel(*f.model, *mesh, WorldMatrix(f.object()) * f.ModelScale(), f.ShirtMaterial(),
                     f.outfit, nullptr, &f);
    });
}

void WorldRenderer::PoseOnce(ModelItem& item) {
    if (item.pose >= 0) return;
    if (item.skinnedMesh)
        item.skinnedMesh->Pose(frameTime_, jointMatrices_);
    else
        item.figure->PoseModel(frameTime_, jointMatrices_);
    item.pose = int(poses_.size());
    item.joints = int(jointMatrices_.size());
    poses_.insert(poses_.end(), jointMatrices_.begin(), jointMatrices_.end());
}

bool WorldRenderer::IsGlass(const ModelItem& item, int material) {
    return material >= 0 && item.model->materials[size_t(material)].blend;
}

void WorldRenderer::DrawModelBatches(const ModelUniforms& u, bool glass) {
    for (const Batch& b : modelList_.batches()) {
        ModelItem& item = modelItems_[b.tag];
        const gl::ModelGeometry& geometry = models_.For(*item.model);
        const size_t meshIndex = size_t(item.mesh - item.model->meshes.data());
        const gl::ModelGeometry::Part* first = geometry.begin(meshIndex);
        const gl::ModelGeometry::Part* last = geometry.end(meshIndex);
        if (std::none_of(first, last,
                         [&](const auto& p) { return IsGlass(item, p.material) == glass; }))
            continue;
        bool skinned = false;
        if (item.skinnedMesh || item.figure) {
            PoseOnce(item);
            skinned = item.joints > 0;
            if (skinned)
                glUniformMatrix4fv(u.joints, item.joints, GL_FALSE,
                                   glm::value_ptr(poses_[size_t(item.pose)]));
        }
        glUniform1i(u.skinned, skinned ? 1 : 0);
        geometry.Bind(modelInstances_, b.first);
        for (const gl::ModelGeometry::Part* p = first; p != last; ++p) {
            if (IsGlass(item, p->material) != glass) continue;
            if (u.textured) {
                const int k = p->material;
                const ModelMaterial* mat = k >= 0 ? &item.model->materials[size_t(k)] : nullptr;
                const bool painted = k >= 0 && k == item.paintSlot;
                const gl::Texture* texture =
                    painted && item.paintTexture ? item.paintTexture
                    : mat && mat->image >= 0
                        ? &models_.ForImage(item.model->images[size_t(mat->image)])
                        : &textures_.Pattern(TexturePattern::None);
                const Vec3 colour = mat ? Vec3(mat->baseColour) : Vec3(1);
                glUniform3f(u.colour, colour.r, colour.g, colour.b);
                glUniform1i(u.painted, painted ? 1 : 0);
                if (glass) glUniform1f(u.opacity, mat->baseColour.a);
                texture->Bind(0);
            }
            geometry.DrawPart(*p, b.count);
        }
    }
}

void WorldRenderer::UploadModelSelection() {
    modelInstances_.Upload(modelList_.instances().data(),
                           modelList_.instances().size() * sizeof(InstanceData));
}

void WorldRenderer::DrawModels(const View& v, const Lighting& l, const Palette& palette,
                               const Frustum& frustum, const Reach& reach, int cascades) {
    modelList_.Select(frustum, reach);
    if (modelList_.batches().empty()) return;
    UploadModelSelection();
    model_.Use();
    SetLight(modelLight_, v, l, palette, cascades);
    DrawModelBatches(m_, /*glass=*/false);
}

void WorldRenderer::DrawModelGlass(const View& v, const Lighting& l, const Palette& palette,
                                   int cascades) {
    if (modelList_.batches().empty()) return;
    model_.Use();
    SetLight(modelLight_, v, l, palette, cascades);
    // Glass tints what is behind it and hides nothing: no depth writes, so
    // one pane never cuts another out.
    glEnable(GL_BLEND);
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ZERO, GL_ONE);
    glDepthMask(GL_FALSE);
    DrawModelBatches(m_, /*glass=*/true);
    glDepthMask(GL_TRUE);
    glDisable(GL_BLEND);
    glUniform1f(m_.opacity, 1);
}

void WorldRenderer::DrawModelCasters(const glm::mat4& viewProj, const Reach& reach) {
    modelList_.Select(Frustum(viewProj), reach, /*castersOnly=*/true);
    if (modelList_.batches().empty()) return;
    UploadModelSelection();
    modelDepth_.Use();
    glUniformMatrix4fv(modelDepthViewProj_, 1, GL_FALSE, glm::value_ptr(viewProj));
    DrawModelBatches(md_, /*glass=*/false);
}

}  // namespace hs
