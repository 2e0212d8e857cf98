/*
 * Registers the drawable component's fields and converts its shape to and from a name.
 */
#include "platform/render/mesh_renderer.h"

#include "platform/core/registry.h"

namespace hs {

HS_REGISTER(MeshRenderer, Component) {
    c.field("primitive", &MeshRenderer::primitive);
    c.field("size", &MeshRenderer::size);
    c.field("offset", &MeshRenderer::offset);
    c.field("material", &MeshRenderer::material);
    c.field("castShadows", &MeshRenderer::castShadows);
}

// These names must stay the ones PrimitiveFromName accepts, or a written shape could not be read
// back.
Value Codec<Primitive>::To(Primitive p) {
    switch (p) {
        case Primitive::Box:
            return Value("box");
        case Primitive::Sphere:
            return Value("sphere");
        case Primitive::Capsule:
            return Value("capsule");
        case Primitive::Cylinder:
            return Value("cylinder");
        case Primitive::Plane:
            return Value("plane");
    }
    return Value("box");
}

std::string Codec<Primitive>::From(const Value& v, Primitive& out) {
    auto* s = v.As<std::string>();
    if (!s) return Expected("a primitive name", v);
    if (auto p = PrimitiveFromName(*s)) {
        // Reached only for a known name, so a failed read leaves the earlier shape in `out`.
        out = *p;
        return "";
    }
    return "unknown primitive \"" + *s + "\" (box, sphere, capsule, cylinder or plane)";
}

}  // namespace hs
