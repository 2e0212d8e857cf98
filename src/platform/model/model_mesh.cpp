/*
 * Connects a scene object to one node of a model and hands out that node's mesh, paint slot and
 * joint matrices. The queries need no set-up call: they go through Resolve, which looks the names
 * up on first use and keeps the indexes and the poser's binding in mutable members. Posing then
 * finds an animation source near the object and leaves the rest to the poser.
 */
#include "platform/model/model_mesh.h"

#include <functional>

#include "platform/anim/animation.h"
#include "platform/anim/animator.h"
#include "platform/core/log.h"
#include "platform/core/object.h"
#include "platform/core/registry.h"

namespace hs {

HS_REGISTER(ModelMesh, Component) {
    c.field("model", &ModelMesh::model);
    c.field("node", &ModelMesh::node);
    c.field("paint", &ModelMesh::paint);
    c.field("paintSlot", &ModelMesh::paintSlot);
    c.field("animator", &ModelMesh::animator);
    c.field("fade", &ModelMesh::fade);
    c.field("talking", &ModelMesh::talking);
}

// A given `source` is final: its parents are not searched, and the result is nullptr when it has
// no Animator.
Animator* FindAnimator(const Object& self, const Object* source) {
    if (source) return source->GetComponent<Animator>();
    for (const Object* o = &self; o; o = o->parent())
        if (auto* a = o->GetComponent<Animator>()) return a;
    return nullptr;
}

Animation* FindClipPlayer(const Object& self, const Object* source) {
    if (source) return source->GetComponent<Animation>();
    for (const Object* o = &self; o; o = o->parent())
        if (auto* a = o->GetComponent<Animation>()) return a;
    return nullptr;
}

bool ModelMesh::Resolve() const {
    // Cached by model pointer alone, failures included: a new `node` or `paintSlot` is picked up
    // only when `model` changes as well.
    if (resolved_ == model) return node_ >= 0;
    resolved_ = model;
    node_ = paint_ = -1;
    if (!model) return false;
    node_ = model->FindNode(node);
    if (node_ < 0 || model->nodes[size_t(node_)].mesh < 0) {
        if (!reported_)
            LogLine("ModelMesh on {}: {} has no mesh node \"{}\"", object().Path(), model->path,
                    node);
        reported_ = true;
        // Also drops a node that was found but has no mesh, so later calls for this model keep
        // returning false.
        node_ = -1;
        return false;
    }
    paint_ = model->FindMaterial(paintSlot);
    // Drawn from the object's path, so faces blink alike in every run.
    poser_.Bind(*model, node_, unsigned(std::hash<std::string>{}(object().Path())));
    return true;
}

const ModelMeshData* ModelMesh::Mesh() const {
    if (!Resolve()) return nullptr;
    return &model->meshes[size_t(model->nodes[size_t(node_)].mesh)];
}

bool ModelMesh::Skinned() const { return Resolve() && model->nodes[size_t(node_)].skin >= 0; }

int ModelMesh::paintMaterial() const { return Resolve() ? paint_ : -1; }

void ModelMesh::Pose(float t, std::vector<glm::mat4>& joints) const {
    static const std::string kNone;
    if (!Skinned()) return joints.clear();
    poser_.Pose(FindAnimator(object(), animator.get()), FindClipPlayer(object(), animator.get()),
                kNone, talking, fade, t, joints);
}

}  // namespace hs
