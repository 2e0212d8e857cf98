#pragma once
// The frame's light in linear colour, as the world's shaders read it: scene
// colours are authored as they look on screen (sRGB) and turned linear here.
#include "platform/core/math.h"
#include "platform/render/gl.h"
#include "platform/render/lighting.h"

namespace hs {

namespace gl {
class Shader;
}

Vec3 LinearColour(Vec3 srgb);

struct Palette {
    Vec3 skyTop, skyHorizon, skyGround, fog;
    Vec3 sunDir;  // towards the sun
    Vec3 sun;     // its light on a surface facing it
    Vec3 skyAmbient, groundAmbient;
    float exposure = 1;

    static Palette Of(const Lighting& lighting);
};

// The uniforms of the colour functions that the lit and sky shaders share.
class PaletteUniforms {
public:
    void Find(const gl::Shader& shader);
    void Set(const Palette& p) const;

private:
    GLint top_ = -1, horizon_ = -1, ground_ = -1, fog_ = -1, sunDir_ = -1, sun_ = -1,
          exposure_ = -1;
};

}  // namespace hs
