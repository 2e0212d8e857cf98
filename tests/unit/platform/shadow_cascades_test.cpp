// The sun's shadow cascades: each covers its slice of the camera's view,
// they split it nearest first, and they move in whole texels.
#include "platform/render/shadow_cascades.h"

#include <gtest/gtest.h>

#include <glm/gtc/matrix_transform.hpp>

namespace hs::testing {

namespace {

// Builds cameras by hand, fits shadow cascades to them and projects known points through the
// resulting matrices. One test takes points across each slice of the view and expects them inside
// that cascade's clip box; the other moves the camera slightly and expects fixed world points to
// shift by whole texels.
CameraSlice Camera(Vec3 eye, Vec3 forward) {
    CameraSlice c;
    c.view = glm::lookAtLH(eye, eye + forward, Vec3(0, 1, 0));
    c.projection = glm::perspectiveLH_NO(glm::radians(60.0f), 16.0f / 9, 0.1f, 1000.0f);
    // The clip distances repeat those in the projection and must change with it, because ViewPoint
    // uses both.
    c.nearClip = 0.1f;
    c.farClip = 1000;
    return c;
}

// A point of the camera's view at `depth` metres, at (x, y) across it in [-1, 1].
Vec3 ViewPoint(const CameraSlice& c, float x, float y, float depth) {
    // Takes clip space back to the world; z is -1 at the near plane and 1 at the far one, as the
    // _NO projection has it.
    const glm::mat4 inverse = glm::inverse(c.projection * c.view);
    glm::vec4 n = inverse * glm::vec4(x, y, -1, 1), f = inverse * glm::vec4(x, y, 1, 1);
    const Vec3 a = Vec3(n) / n.w, b = Vec3(f) / f.w;
    // Both ends lie on one ray, where view depth grows evenly, so a plain mix is right: depth 60
    // gives 59.9 / 999.9, about 0.06.
    return glm::mix(a, b, (depth - c.nearClip) / (c.farClip - c.nearClip));
}

}  // namespace

TEST(ShadowCascadesTest, EachCoversItsSliceOfTheView) {
    struct Case {
        const char* what;
        Vec3 eye, forward, light;
        int count;
    } cases[] = {
        {"level, one cascade", {0, 2, 0}, {0, 0, 1}, {-0.4f, -0.8f, 0.45f}, 1},
        {"looking down, two", {5, 10, -3}, {0.3f, -0.8f, 0.5f}, {0.2f, -0.5f, -0.8f}, 2},
        {"sun straight down", {0, 2, 0}, {1, 0, 0}, {0, -1, 0}, 2},
    };
    for (const Case& c : cases) {
        const CameraSlice camera = Camera(c.eye, glm::normalize(c.forward));
        // Shadows end at 60, well before the camera's far clip of 1000.
        const auto cascades = FitCascades(camera, c.light, 60, c.count, 1024);
        EXPECT_FLOAT_EQ(cascades[size_t(c.count - 1)].farDepth, 60) << c.what;
        for (int k = 0; k < c.count; ++k) {
            const ShadowCascade& s = cascades[size_t(k)];
            if (k > 0) {
                EXPECT_FLOAT_EQ(s.nearDepth, cascades[size_t(k - 1)].farDepth) << c.what;
            }
            EXPECT_LT(s.nearDepth, s.farDepth) << c.what;
            for (float depth : {s.nearDepth, (s.nearDepth + s.farDepth) / 2, s.farDepth})
                for (float x : {-1.0f, 0.0f, 1.0f})
                    for (float y : {-1.0f, 1.0f}) {
                        // No division by w follows, which relies on the cascade's matrix being
                        // orthographic and leaving w at 1.
                        glm::vec4 p = s.viewProj * glm::vec4(ViewPoint(camera, x, y, depth), 1);
                        EXPECT_LE(glm::abs(p.x), 1.0001f) << c.what << " cascade " << k;
                        EXPECT_LE(glm::abs(p.y), 1.0001f) << c.what << " cascade " << k;
                        EXPECT_GT(p.z, -1) << c.what << " cascade " << k;
                        EXPECT_LT(p.z, 1) << c.what << " cascade " << k;
                    }
        }
        if (c.count == 2) {
            EXPECT_LT(cascades[0].texel, cascades[1].texel / 2)
                << c.what << ": the near one is sharper";
        }
    }
}

TEST(ShadowCascadesTest, MovesInWholeTexels) {
    const Vec3 light{-0.4f, -0.8f, 0.45f};
    const auto a = FitCascades(Camera({0, 2, 0}, {0, 0, 1}), light, 40, 1, 1024)[0];
    const auto b = FitCascades(Camera({0.013f, 2, 0.021f}, {0, 0, 1}), light, 40, 1, 1024)[0];
    // A point fixed in the world lands on the same texel grid in both.
    for (Vec3 world : {Vec3(0), Vec3(3.3f, 0, 7.1f)}) {
        // Clip space is 2 wide over 1024 texels, so 512 turns it into texels.
        const glm::vec2 pa = glm::vec2(a.viewProj * glm::vec4(world, 1)) * 512.0f;
        const glm::vec2 pb = glm::vec2(b.viewProj * glm::vec4(world, 1)) * 512.0f;
        // Two points are tried because a change of scale between the fits could leave one of them
        // on the grid by chance.
        const glm::vec2 steps = pa - pb;
        EXPECT_NEAR(steps.x, std::round(steps.x), 0.01f);
        EXPECT_NEAR(steps.y, std::round(steps.y), 0.01f);
    }
}

}  // namespace hs::testing
