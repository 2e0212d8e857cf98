#include "platform/render/palette.h"

#include <cmath>

#include "platform/render/shader.h"

namespace hs {

namespace {

// How strong the sun is against the sky's light, in the tone curve's range.
constexpr float kSunStrength = 1.8f;
constexpr float kAmbientStrength = 1.5f;

void SetVec3(GLint at, Vec3 v) { glUniform3f(at, v.x, v.y, v.z); }

}  // namespace

Vec3 LinearColour(Vec3 c) {
    auto one = [](float v) {
        return v <= 0.04045f ? v / 12.92f : std::pow((v + 0.055f) / 1.055f, 2.4f);
    };
    return {one(c.r), one(c.g), one(c.b)};
}

Palette Palette::Of(const Lighting& l) {
    const Environment& e = l.environment;
    Palette p;
    p.skyTop = LinearColour(e.skyTop);
    p.skyHorizon = LinearColour(e.skyHorizon);
    p.skyGround = LinearColour(e.ground);
    p.fog = LinearColour(e.fogColor);
    p.sunDir = -glm::normalize(l.direction);
    p.sun = LinearColour(l.color) * l.intensity * kSunStrength;
    // Light from the sky above, and from the ground below, tinted by it.
    p.skyAmbient = LinearColour(e.ambient) * kAmbientStrength;
    const float groundLuma =
        std::max(0.02f, glm::dot(p.skyGround, Vec3(0.2126f, 0.7152f, 0.0722f)));
    p.groundAmbient = p.skyAmbient * 0.4f * glm::mix(Vec3(1), p.skyGround / groundLuma, 0.5f);
    // Low suns are weaker: less light through more air.
    p.sun *= glm::mix(0.55f, 1.0f, glm::smoothstep(0.0f, 0.5f, p.sunDir.y));
    return p;
}

void PaletteUniforms::Find(const gl::Shader& s) {
    top_ = s.Uniform("uSkyTop");
    horizon_ = s.Uniform("uSkyHorizon");
    ground_ = s.Uniform("uSkyGround");
    fog_ = s.Uniform("uFogColour");
    sunDir_ = s.Uniform("uSunDir");
    sun_ = s.Uniform("uSunColour");
    exposure_ = s.Uniform("uExposure");
}

void PaletteUniforms::Set(const Palette& p) const {
    SetVec3(top_, p.skyTop);
    SetVec3(horizon_, p.skyHorizon);
    SetVec3(ground_, p.skyGround);
    SetVec3(fog_, p.fog);
    SetVec3(sunDir_, p.sunDir);
    SetVec3(sun_, p.sun);
    glUniform1f(exposure_, p.exposure);
}

}  // namespace hs
