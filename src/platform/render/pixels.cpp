/*
 * Makes, reads and writes RGBA pictures with the bottom row first. Patterns and flat pictures are
 * computed pixel by pixel through Set, on a square that Fill has sized. PNG files hold the top row
 * first, so loading and writing both flip the rows, and a picture stays the right way up through a
 * round trip.
 */
#include "platform/render/pixels.h"

#include "platform/core/asset_reader.h"

#include <algorithm>
#include <cstdint>

#include <stb_image.h>
#include <stb_image_write.h>

namespace hs {

namespace {

constexpr int kPatternSize = 64;

uint8_t Byte(float f) { return uint8_t(std::clamp(f, 0.0f, 1.0f) * 255.0f + 0.5f); }

// A small repeatable hash: the same noise texture on every run.
float Hash(int x, int y) {
    // Unsigned arithmetic wraps by definition, which keeps the result repeatable; 16 bits of it
    // then give 0 to 1, both ends included.
    uint32_t h = uint32_t(x) * 374761393u + uint32_t(y) * 668265263u;
    h = (h ^ (h >> 13)) * 1274126177u;
    return float((h ^ (h >> 16)) & 0xffff) / 65535.0f;
}

}  // namespace

void Pixels::Fill(int w, int h, uint8_t r, uint8_t g, uint8_t b, uint8_t a) {
    width = w;
    height = h;
    rgba.resize(size_t(w) * size_t(h) * 4);
    for (size_t i = 0; i < rgba.size(); i += 4)
        rgba[i] = r, rgba[i + 1] = g, rgba[i + 2] = b, rgba[i + 3] = a;
}

// The picture must already have its size, and the position must lie inside it.
void Pixels::Set(int x, int y, Vec3 colour, float alpha) {
    uint8_t* p = &rgba[(size_t(y) * size_t(width) + size_t(x)) * 4];
    p[0] = Byte(colour.r), p[1] = Byte(colour.g), p[2] = Byte(colour.b), p[3] = Byte(alpha);
}

std::optional<Pixels> PatternPixels(std::string_view name) {
    Pixels px;
    px.Fill(kPatternSize, kPatternSize, 255, 255, 255);
    const int half = kPatternSize / 2;
    for (int y = 0; y < kPatternSize; ++y) {
        for (int x = 0; x < kPatternSize; ++x) {
            float v;
            // Two by two squares of 32 pixels, or four pairs of 8-pixel stripes: whole periods, so
            // the texture repeats without a seam.
            if (name == "checker")
                v = ((x < half) != (y < half)) ? 0.72f : 1.0f;
            else if (name == "stripes")
                v = (x / 8) % 2 ? 0.75f : 1.0f;
            else if (name == "noise")
                v = 0.78f + 0.22f * (0.6f * Hash(x, y) + 0.4f * Hash(x / 4, y / 4 + 1000));
            else
                return std::nullopt;
            px.Set(x, y, Vec3(v));
        }
    }
    return px;
}

Pixels FlatPicture(Vec3 colour, std::string_view pattern) {
    Pixels px;
    px.Fill(kPatternSize, kPatternSize, 255, 255, 255);
    for (int y = 0; y < kPatternSize; ++y) {
        for (int x = 0; x < kPatternSize; ++x) {
            // Any other name, "solid" included, keeps the full shade, where PatternPixels would
            // return nullopt.
            float shade = 1;
            if (pattern == "checker") shade = ((x / 16 + y / 16) % 2) ? 0.8f : 1.0f;
            if (pattern == "stripes") shade = ((x + y) / 8 % 2) ? 0.8f : 1.0f;
            px.Set(x, y, colour * shade);
        }
    }
    return px;
}

std::optional<Pixels> LoadPng(const std::filesystem::path& file, std::string& error) {
    int w = 0, h = 0, channels = 0;
    stbi_set_flip_vertically_on_load(1);
    std::string bytes;
    if (!ReadFileBytes(file, bytes)) {
        error = "cannot read " + file.string();
        return std::nullopt;
    }
    // The last argument asks for four channels whatever the file holds, so the copy below can
    // count on 4 bytes a pixel.
    stbi_uc* data = stbi_load_from_memory(reinterpret_cast<const stbi_uc*>(bytes.data()),
                                          int(bytes.size()), &w, &h, &channels, 4);
    if (!data) {
        error = file.string() + ": " + stbi_failure_reason();
        return std::nullopt;
    }
    Pixels px;
    px.width = w;
    px.height = h;
    px.rgba.assign(data, data + size_t(w) * size_t(h) * 4);
    stbi_image_free(data);
    return px;
}

bool WritePng(const std::filesystem::path& file, const Pixels& pixels) {
    stbi_flip_vertically_on_write(1);
    return stbi_write_png(file.string().c_str(), pixels.width, pixels.height, 4, pixels.rgba.data(),
                          pixels.width * 4) != 0;
}

}  // namespace hs
