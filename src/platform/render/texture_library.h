#pragma once
// The GPU textures of materials and images, made on first use and kept for
// the run (pictures are assets, which live as long). A PNG that cannot be
// decoded shows as a magenta checker, and is logged once.
#include <map>
#include <memory>

#include "platform/render/gpu.h"
#include "platform/render/material.h"
#include "platform/ui/picture.h"

namespace hs {

class TextureLibrary {
public:
    // Linear: as the pixels are (the interface). Srgb: decoded to linear
    // light as they are read (the lit world).
    enum class Colour { Linear, Srgb };
    explicit TextureLibrary(Colour colour = Colour::Linear) : srgb_(colour == Colour::Srgb) {}

    const gl::Texture& Pattern(TexturePattern p);  // None: plain white
    const gl::Texture& ForPicture(const Picture& picture);
    const gl::Texture& ForMaterial(const Material& m) {
        return m.picture ? ForPicture(*m.picture) : Pattern(m.pattern);
    }

private:
    bool srgb_;
    std::map<TexturePattern, std::unique_ptr<gl::Texture>> patterns_;
    std::map<const Picture*, std::unique_ptr<gl::Texture>> pictures_;
};

}  // namespace hs
