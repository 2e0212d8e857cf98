#pragma once
// Pictures in memory (8-bit RGBA rows, bottom row first as GL wants them):
// the textures made by code and those decoded from PNG files.
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/math.h"

namespace hs {

struct Pixels {
    int width = 0, height = 0;
    std::vector<uint8_t> rgba;
    void Fill(int w, int h, uint8_t r, uint8_t g, uint8_t b, uint8_t a = 255);
    void Set(int x, int y, Vec3 colour, float alpha = 1);
};

// Textures made by code, by name: "checker", "stripes" and "noise" are light
// grey-scale patterns that a material's colour tints. Nullopt for other names.
std::optional<Pixels> PatternPixels(std::string_view name);

// A flat picture of one colour with an optional pattern (the stand-in
// descriptor pictures): "solid", "checker" or "stripes".
Pixels FlatPicture(Vec3 colour, std::string_view pattern);

// Decodes a PNG; nullopt with `error` set when it cannot.
std::optional<Pixels> LoadPng(const std::filesystem::path& file, std::string& error);

// Writes RGBA rows (bottom row first) as a PNG; false when it cannot.
bool WritePng(const std::filesystem::path& file, const Pixels& pixels);

}  // namespace hs
