#pragma once
// Draws one primitive shape at its object's transform. A model is a template
// of objects, each with its own MeshRenderer (see docs/rendering.md).
#include <string>

#include "platform/core/component.h"
#include "platform/render/material.h"
#include "platform/render/primitives.h"

namespace hs {

class MeshRenderer : public Component {
    HS_COMPONENT(MeshRenderer)
public:
    Primitive primitive = Primitive::Box;
    Vec3 size{1, 1, 1};    // scales the shape before the object's transform
    Vec3 offset{0, 0, 0};  // moves the shape from the object's origin (local metres)
    Material material;
    // Flat things on the ground (the ground itself, roads, paving) cast no
    // shadow worth its cost.
    bool castShadows = true;
};

template <>
struct Codec<Primitive> {
    static std::string Name() { return "primitive"; }
    static Value To(Primitive p);
    static std::string From(const Value& v, Primitive& out);
};

}  // namespace hs
