#pragma once
// Draws the mesh of one node of a model at its object's transform. A model
// copied into a scene (a template path ending in .glb, see
// docs/scene-format.md) gets one object per node and one ModelMesh on each
// node that has a mesh; a template may also name `model` and `node` itself.
//
// A skinned mesh is posed (skin_poser.h) from the Animator on `animator`, or
// else on its own object or the nearest parent with one (or from a clip
// player, Animation, found the same way).
//
// `paint` multiplies the model's material named `paintSlot`: white keeps the
// file's colour; a picture or pattern replaces its texture. Car colours are
// paint.
#include <string>
#include <vector>

#include <glm/mat4x4.hpp>

#include "platform/core/component.h"
#include "platform/core/handle.h"
#include "platform/model/model.h"
#include "platform/model/skin_poser.h"
#include "platform/render/material.h"

namespace hs {

class Animation;
class Animator;

class ModelMesh : public Component {
    HS_COMPONENT(ModelMesh)
public:
    const Model* model = nullptr;
    std::string node;
    Material paint;
    std::string paintSlot = "Paint";
    Ref<Object> animator;
    float fade = 0.2f;     // cross-fade between clips, seconds
    bool talking = false;  // moves the mouth

    // The mesh drawn, or nullptr (logged once) when `node` has none.
    const ModelMeshData* Mesh() const;
    bool Skinned() const;
    // The joint matrices at game time `t`; called once a frame for a skinned mesh.
    void Pose(float t, std::vector<glm::mat4>& joints) const;
    int paintMaterial() const;  // the paint slot's material index, -1 when none

private:
    bool Resolve() const;

    mutable const Model* resolved_ = nullptr;
    mutable int node_ = -1, paint_ = -1;
    mutable bool reported_ = false;
    mutable SkinPoser poser_;
};

// The Animator on `source`, or else on `self` or its nearest parent with one;
// the same for a clip player.
Animator* FindAnimator(const Object& self, const Object* source);
Animation* FindClipPlayer(const Object& self, const Object* source);

}  // namespace hs
