#pragma once
// The GPU textures of materials and images, made on first use. The few
// pattern textures are kept for the run; a picture's is kept while the scene
// uses it (scene_cache.h). A PNG that cannot be decoded shows as a magenta
// checker, and is logged once each time its texture is made.
#include <map>
#include <memory>

#include "platform/core/scene_cache.h"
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

    void StartScene() { pictures_.StartScene(); }
    // Frees the textures of the pictures not used since StartScene; how many.
    size_t ReleaseUnused() { return pictures_.ReleaseUnused(); }

private:
    bool srgb_;
    std::map<TexturePattern, std::unique_ptr<gl::Texture>> patterns_;
    SceneCache<Picture, std::unique_ptr<gl::Texture>> pictures_;
};

}  // namespace hs
