/*
 * Bakes the glyphs of a font file into a one-channel atlas texture, then looks them up and
 * measures text with them. Load and LoadIcons differ only in the code points they ask for; both
 * end in Bake, which fills the ranges, the atlas and the ascent. Measure and Layout both read text
 * through NextCodepoint and Glyph and add up the same advances, so a measured width matches what
 * is laid out. Before a successful load there are no glyphs, and text measures 0.
 */
#include "platform/render/font.h"

#include "platform/core/asset_reader.h"

#include <algorithm>
#include <iterator>

namespace hs {

namespace {

constexpr int kAtlasSize = 1024;

}  // namespace

// Needs i < s.size(), since the lead byte is read before any check. It moves i forward by at least
// one, so loops over a text end.
uint32_t NextCodepoint(std::string_view s, size_t& i) {
    auto byte = [&](size_t k) { return static_cast<unsigned char>(s[k]); };
    unsigned char c = byte(i);
    // The lead byte's high bits tell how many bytes follow; -1 marks a stray continuation byte or
    // an invalid lead.
    int extra = c < 0x80 ? 0 : (c >> 5) == 6 ? 1 : (c >> 4) == 14 ? 2 : (c >> 3) == 30 ? 3 : -1;
    if (extra < 0 || i + size_t(extra) >= s.size()) {
        ++i;
        return '?';
    }
    // Keeps the lead byte's payload bits. For the euro sign, E2 82 AC: extra is 2, the lead leaves
    // 2, the next byte makes 0x82 and the last 0x20AC.
    uint32_t cp = extra == 0 ? c : c & (0x3f >> extra);
    for (int k = 1; k <= extra; ++k) {
        if ((byte(i + size_t(k)) & 0xc0) != 0x80) {
            // Skips the lead byte alone, so a valid character starting right after it is still
            // read.
            ++i;
            return '?';
        }
        cp = (cp << 6) | (byte(i + size_t(k)) & 0x3f);
    }
    i += size_t(extra) + 1;
    return cp;
}

std::vector<std::filesystem::path> Font::DefaultCandidates(const std::filesystem::path& assetsDir) {
    return {assetsDir / "fonts" / "Comfortaa-Bold.ttf",
            "/usr/share/fonts/truetype/comfortaa/Comfortaa-Bold.ttf",
            "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf",
            "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf"};
}

std::vector<std::filesystem::path> Font::IconCandidates(const std::filesystem::path& assetsDir) {
    return {assetsDir / "fonts" / "MaterialIcons-Regular.ttf",
            "/usr/share/fonts/truetype/material-design-icons-iconfont/MaterialIcons-Regular.ttf"};
}

bool Font::Load(const std::vector<std::filesystem::path>& candidates, std::string& error) {
    return Bake(candidates,
                {{32, 224}, {0x2013, 2}, {0x2018, 2}, {0x201C, 2}, {0x2026, 1}, {0x20AC, 1}},
                error);
}

bool Font::LoadIcons(const std::vector<std::filesystem::path>& candidates,
                     const char32_t* codepoints, size_t count, std::string& error) {
    std::vector<CodeRange> ranges;
    for (size_t i = 0; i < count; ++i) ranges.push_back({uint32_t(codepoints[i]), 1});
    return Bake(candidates, ranges, error);
}

bool Font::Has(uint32_t codepoint) const {
    for (const Range& r : ranges_)
        if (codepoint >= r.first && codepoint < r.first + r.chars.size()) return true;
    return false;
}

bool Font::Bake(const std::vector<std::filesystem::path>& candidates,
                const std::vector<CodeRange>& codeRanges, std::string& error) {
    std::vector<unsigned char> ttf;
    for (const auto& file : candidates) {
        std::string bytes;
        // A candidate that is missing or empty passes the turn to the next; the first with any
        // bytes ends the search, even if it then proves damaged.
        if (!ReadFileBytes(file, bytes)) continue;
        ttf.assign(bytes.begin(), bytes.end());
        if (!ttf.empty()) break;
    }
    if (ttf.empty()) {
        error = "no font found (install fonts-dejavu-core, or see assets/fonts)";
        return false;
    }
    stbtt_fontinfo info;
    if (!stbtt_InitFont(&info, ttf.data(), stbtt_GetFontOffsetForIndex(ttf.data(), 0))) {
        error = "the font file is damaged";
        return false;
    }
    int ascent = 0, descent = 0, gap = 0;
    stbtt_GetFontVMetrics(&info, &ascent, &descent, &gap);
    // Kept in pixels at the bake size; Ascent scales it to the size asked for.
    ascent_ = float(ascent) * stbtt_ScaleForPixelHeight(&info, kBakeSize);

    std::vector<unsigned char> pixels(size_t(kAtlasSize) * kAtlasSize);
    stbtt_pack_context pack;
    // The padding of 2 pixels keeps neighbouring glyphs from bleeding into each other when the
    // atlas is filtered.
    stbtt_PackBegin(&pack, pixels.data(), kAtlasSize, kAtlasSize, 0, 2, nullptr);
    stbtt_PackSetOversampling(&pack, 2, 2);
    ranges_.clear();
    for (const CodeRange& r : codeRanges) {
        Range range{r.first, std::vector<stbtt_packedchar>(r.count)};
        stbtt_PackFontRange(&pack, ttf.data(), 0, kBakeSize, int(r.first), int(r.count),
                            range.chars.data());
        ranges_.push_back(std::move(range));
    }
    stbtt_PackEnd(&pack);
    // GL rows go bottom first.
    std::vector<unsigned char> flipped(pixels.size());
    // Row 0 lands in row 1023, which is why Layout takes its v coordinates as 1 - y / atlasSize_.
    for (int y = 0; y < kAtlasSize; ++y)
        std::copy_n(&pixels[size_t(y) * kAtlasSize], kAtlasSize,
                    &flipped[size_t(kAtlasSize - 1 - y) * kAtlasSize]);
    atlas_.UploadAlpha(kAtlasSize, kAtlasSize, flipped.data());
    atlasSize_ = kAtlasSize;
    return true;
}

const stbtt_packedchar* Font::Glyph(uint32_t cp) const {
    for (const Range& r : ranges_)
        if (cp >= r.first && cp < r.first + r.chars.size()) return &r.chars[cp - r.first];
    // The test for '?' ends the recursion when the font lacks that too, as an icon font may;
    // callers skip a null glyph.
    return cp == '?' ? nullptr : Glyph('?');
}

float Font::Measure(std::string_view text, float px) const {
    float w = 0;
    size_t i = 0;
    while (i < text.size())
        if (const stbtt_packedchar* g = Glyph(NextCodepoint(text, i))) w += g->xadvance;
    // Advances are in bake-size pixels: a sum of 96 at px 24 gives 48.
    return w * px / kBakeSize;
}

}  // namespace hs
