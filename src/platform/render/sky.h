#pragma once
// The sky behind the world: the gradient from the horizon's haze to the
// zenith, the sun's disc and glow, and soft clouds drifting on a high layer.
// Drawn after the surfaces at the far plane, so only open sky is shaded.
#include <string>

#include "platform/render/gpu.h"
#include "platform/render/palette.h"
#include "platform/render/shader.h"

namespace hs {

struct View;

class Sky {
public:
    bool Init(std::string& error);
    void Draw(const View& view, const Palette& palette, float time);

private:
    gl::Shader shader_;
    PaletteUniforms palette_;
    gl::Texture clouds_;
    GLuint vao_ = 0;
    GLint inverse_ = -1, eye_ = -1, drift_ = -1;
};

// Tiling noise in the red channel, soft blobs of a few sizes: the clouds.
Pixels CloudPixels(int size, uint32_t variant);

}  // namespace hs
