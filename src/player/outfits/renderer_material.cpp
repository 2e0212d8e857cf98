/*
 * Searches an object's components for the material it is drawn with, taking the first kind found;
 * the result refers into that component, so writing to it restyles the object itself.
 */
#include "player/outfits/renderer_material.h"

#include "platform/model/model_mesh.h"
#include "platform/render/character_figure.h"
#include "platform/render/mesh_renderer.h"

hs::Material& RendererMaterial(const hs::Object& o) {
    if (auto* figure = o.GetComponent<hs::CharacterFigure>()) return figure->outfit;
    if (auto* mesh = o.GetComponent<hs::MeshRenderer>()) return mesh->material;
    if (auto* model = o.GetComponent<hs::ModelMesh>()) return model->paint;
    throw hs::MissingReference(o.Path() + " has no renderer");
}
