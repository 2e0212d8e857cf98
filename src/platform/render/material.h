#pragma once
// What a surface looks like: a colour and a main texture, which is either a
// pattern made by code or a picture asset (a PNG, or a descriptor picture).
// Car colours are materials; outfits are figure materials with a picture.
#include <string>

#include "platform/core/codec.h"
#include "platform/core/math.h"
#include "platform/ui/picture.h"

namespace hs {

enum class TexturePattern { None, Checker, Stripes, Noise };

struct Material {
    Vec3 color{1, 1, 1};
    TexturePattern pattern = TexturePattern::None;
    const Picture* picture = nullptr;  // wins over the pattern when set
    float tiling = 1;                  // texture repeats per mesh unit
    static void Describe(RecordBuilder<Material>& r);
};

const char* PatternName(TexturePattern p);  // "none", "checker", "stripes", "noise"

// Pattern names are checked when the scene loads: an unknown one refuses the file.
template <>
struct Codec<TexturePattern> {
    static std::string Name() { return "texture pattern"; }
    static Value To(TexturePattern p) { return Value(PatternName(p)); }
    static std::string From(const Value& v, TexturePattern& out);
};

}  // namespace hs
