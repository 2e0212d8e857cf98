/*
 * Registers the fields of a material and turns texture patterns into names and back, with one set
 * of spellings for both directions.
 */
#include "platform/render/material.h"

namespace hs {

namespace {
// Reading a name searches this list, so a pattern left out of it could be written but not read
// back.
constexpr TexturePattern kPatterns[] = {TexturePattern::None, TexturePattern::Checker,
                                        TexturePattern::Stripes, TexturePattern::Noise};
}

void Material::Describe(RecordBuilder<Material>& r) {
    r.field("color", &Material::color);
    r.field("pattern", &Material::pattern);
    r.field("picture", &Material::picture);
    r.field("tiling", &Material::tiling);
}

const char* PatternName(TexturePattern p) {
    switch (p) {
        case TexturePattern::None:
            return "none";
        case TexturePattern::Checker:
            return "checker";
        case TexturePattern::Stripes:
            return "stripes";
        case TexturePattern::Noise:
            return "noise";
    }
    return "none";
}

std::string Codec<TexturePattern>::From(const Value& v, TexturePattern& out) {
    auto* s = v.As<std::string>();
    if (!s) return Expected("a texture pattern name", v);
    // Matches exactly the names that PatternName writes; `out` changes only on a match.
    for (TexturePattern p : kPatterns) {
        if (*s == PatternName(p)) {
            out = p;
            return "";
        }
    }
    return "unknown texture pattern \"" + *s + "\" (none, checker, stripes or noise)";
}

}  // namespace hs
