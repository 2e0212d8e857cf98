#pragma once
// Where the sun's shadow maps look: the part of the camera's view within the
// shadows' range, split into cascades (the nearest sharpest), each covered
// by an orthographic view from the sun. Each cascade's box is a sphere
// around its slice of the view, so it keeps its size as the camera turns,
// and it moves in whole texels, so shadow edges do not crawl as it moves.
#include <array>

#include <glm/mat4x4.hpp>

#include "platform/core/math.h"

namespace hs {

constexpr int kMaxCascades = 2;

struct ShadowCascade {
    glm::mat4 viewProj{1};              // world to the sun's clip space for this cascade
    float nearDepth = 0, farDepth = 0;  // the camera's view depths it covers
    float texel = 0;                    // metres a texel of its map spans
};

struct CameraSlice {
    glm::mat4 view{1}, projection{1};
    float nearClip = 0.1f, farClip = 1000;
};

// Casters this far beyond a cascade's sphere towards the sun still cast
// into it (buildings and trees behind the camera's view).
constexpr float kCasterReach = 80;

// `count` cascades (1 to kMaxCascades) over the camera's view from its near
// plane to `range` metres, for maps of `mapSize` texels a side; the sun
// shines along `lightDir`.
std::array<ShadowCascade, kMaxCascades> FitCascades(const CameraSlice& camera, Vec3 lightDir,
                                                    float range, int count, int mapSize);

}  // namespace hs
