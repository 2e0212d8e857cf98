#include "platform/render/shadow_cascades.h"

#include <algorithm>
#include <cmath>

#include <glm/gtc/matrix_transform.hpp>

namespace hs {

namespace {

// The view depth where cascade `i` of `count` ends: between an even split
// and one in constant ratio, so the near cascade stays sharp.
float SplitDepth(int i, int count, float nearDepth, float range) {
    const float t = float(i) / float(count);
    const float ratio = nearDepth * std::pow(range / nearDepth, t);
    const float even = nearDepth + (range - nearDepth) * t;
    return 0.85f * ratio + 0.15f * even;
}

}  // namespace

std::array<ShadowCascade, kMaxCascades> FitCascades(const CameraSlice& camera, Vec3 lightDir,
                                                    float range, int count, int mapSize) {
    count = std::clamp(count, 1, kMaxCascades);
    const float nearClip = std::max(camera.nearClip, 0.05f);
    range = std::clamp(range, nearClip * 2, camera.farClip);
    const glm::mat4 inverse = glm::inverse(camera.projection * camera.view);
    // The corners of the view on its near and far planes; a point of the view
    // at a given depth lies on the line between a pair, linearly in depth.
    std::array<Vec3, 4> nearCorner, farCorner;
    for (int k = 0; k < 4; ++k) {
        const float x = k & 1 ? 1.0f : -1.0f, y = k & 2 ? 1.0f : -1.0f;
        glm::vec4 n = inverse * glm::vec4(x, y, -1, 1), f = inverse * glm::vec4(x, y, 1, 1);
        nearCorner[size_t(k)] = Vec3(n) / n.w;
        farCorner[size_t(k)] = Vec3(f) / f.w;
    }
    auto at = [&](int k, float depth) {
        const float t = (depth - camera.nearClip) / (camera.farClip - camera.nearClip);
        return glm::mix(nearCorner[size_t(k)], farCorner[size_t(k)], t);
    };

    const Vec3 dir = glm::normalize(lightDir);
    const Vec3 up = std::abs(dir.y) > 0.99f ? Vec3(0, 0, 1) : Vec3(0, 1, 0);
    std::array<ShadowCascade, kMaxCascades> out{};
    for (int c = 0; c < count; ++c) {
        ShadowCascade& cascade = out[size_t(c)];
        cascade.nearDepth = c == 0 ? camera.nearClip : out[size_t(c - 1)].farDepth;
        cascade.farDepth = c + 1 == count ? range : SplitDepth(c + 1, count, nearClip, range);
        std::array<Vec3, 8> corners;
        Vec3 centre(0);
        for (int k = 0; k < 4; ++k) {
            corners[size_t(k)] = at(k, cascade.nearDepth);
            corners[size_t(k + 4)] = at(k, cascade.farDepth);
        }
        for (const Vec3& p : corners) centre += p / 8.0f;
        float radius = 0;
        for (const Vec3& p : corners) radius = std::max(radius, glm::distance(p, centre));
        radius =
            std::ceil(radius * 4) / 4;  // steps of 25 cm, so it stays put while the camera turns

        const glm::mat4 view = glm::lookAtLH(centre - dir * (radius + kCasterReach), centre, up);
        glm::mat4 projection =
            glm::orthoLH_NO(-radius, radius, -radius, radius, 0.0f, 2 * radius + kCasterReach);
        // Move the box in whole texels: the world's origin lands on a texel's corner.
        const glm::vec4 origin = projection * view * glm::vec4(0, 0, 0, 1);
        const float half = float(mapSize) / 2;
        const glm::vec2 texels = glm::vec2(origin) * half;
        const glm::vec2 shift = (glm::round(texels) - texels) / half;
        projection[3][0] += shift.x;
        projection[3][1] += shift.y;
        cascade.viewProj = projection * view;
        cascade.texel = 2 * radius / float(mapSize);
    }
    return out;
}

}  // namespace hs
