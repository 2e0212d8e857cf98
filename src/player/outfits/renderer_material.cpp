#include "player/outfits/renderer_material.h"

#include "platform/render/character_figure.h"
#include "platform/render/mesh_renderer.h"

hs::Material& RendererMaterial(const hs::Object& o) {
    if (auto* figure = o.GetComponent<hs::CharacterFigure>()) return figure->outfit;
    if (auto* mesh = o.GetComponent<hs::MeshRenderer>()) return mesh->material;
    throw hs::MissingReference(o.Path() + " has no renderer");
}
