#pragma once
// A font baked once into an atlas with stb_truetype and drawn scaled (the
// atlas is baked large and mipmapped, so small sizes stay clean). The text
// font covers Latin-1 and common typographic punctuation, other characters
// showing as "?"; the icon font carries only the skin's icons.
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include <stb_truetype.h>

#include "platform/render/gpu.h"

namespace hs {

class Font {
public:
    static constexpr float kBakeSize = 48;  // pixels

    // Reads the first file found of `candidates`; false with `error` when none loads.
    bool Load(const std::vector<std::filesystem::path>& candidates, std::string& error);
    // The same for the icon font, baking only `count` code points.
    bool LoadIcons(const std::vector<std::filesystem::path>& candidates, const char32_t* codepoints,
                   size_t count, std::string& error);
    // Where the text font is looked for: the rounded bold face in assets/fonts
    // or the system's, then DejaVu Sans as the fallback.
    static std::vector<std::filesystem::path> DefaultCandidates(
        const std::filesystem::path& assetsDir);
    static std::vector<std::filesystem::path> IconCandidates(
        const std::filesystem::path& assetsDir);
    bool Has(uint32_t codepoint) const;

    float Measure(std::string_view text, float px) const;
    float Ascent(float px) const { return ascent_ * px / kBakeSize; }

    struct Quad {
        float x0, y0, x1, y1;  // pixels, y up
        float u0, v0, u1, v1;
    };
    // Calls emit(quad) for each glyph of `text`, its baseline starting at (x, y).
    template <class Emit>
    void Layout(std::string_view text, float x, float y, float px, Emit&& emit) const;

    const gl::Texture& atlas() const { return atlas_; }

private:
    struct CodeRange {
        uint32_t first, count;
    };
    bool Bake(const std::vector<std::filesystem::path>& candidates,
              const std::vector<CodeRange>& ranges, std::string& error);
    const stbtt_packedchar* Glyph(uint32_t codepoint) const;

    struct Range {
        uint32_t first;
        std::vector<stbtt_packedchar> chars;
    };
    std::vector<Range> ranges_;
    gl::Texture atlas_;
    float ascent_ = 0;
    int atlasSize_ = 0;
};

// The next code point of UTF-8 `s` at `i`, moving `i` past it; malformed bytes read as '?'.
uint32_t NextCodepoint(std::string_view s, size_t& i);

template <class Emit>
void Font::Layout(std::string_view text, float x, float y, float px, Emit&& emit) const {
    const float k = px / kBakeSize;
    size_t i = 0;
    while (i < text.size()) {
        const stbtt_packedchar* g = Glyph(NextCodepoint(text, i));
        if (!g) continue;
        // Packed boxes are in atlas pixels with y down from the baseline.
        Quad q{x + g->xoff * k,           y - g->yoff2 * k,
               x + g->xoff2 * k,          y - g->yoff * k,
               float(g->x0) / atlasSize_, 1 - float(g->y1) / atlasSize_,
               float(g->x1) / atlasSize_, 1 - float(g->y0) / atlasSize_};
        emit(q);
        x += g->xadvance * k;
    }
}

}  // namespace hs
