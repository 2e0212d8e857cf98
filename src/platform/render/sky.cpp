/*
 * Makes a tiling cloud texture on the CPU and draws the sky with it as a single triangle. Init
 * builds the shader, looks up its uniforms and uploads the clouds once; Draw then sets only the
 * view, palette and drift, and relies on the depth buffer to keep the sky off pixels already
 * covered.
 */
#include "platform/render/sky.h"

#include <cmath>
#include <vector>

#include <glm/gtc/type_ptr.hpp>

#include "platform/render/world_renderer.h"
#include "platform/render/world_shaders.h"

namespace hs {

namespace {

// Metres a second of the clouds' drift, in texture units on their layer.
const glm::vec2 kWind{0.0016f, 0.0007f};

}  // namespace

Pixels CloudPixels(int size, uint32_t variant) {
    // Value noise on lattices of 4, 8, 16 and 32 cells across, each wrapping
    // at the edge, summed with halving weights.
    auto hash = [variant](uint32_t x, uint32_t y) {
        // Unsigned overflow wraps by definition, so the same cell and variant give the same value
        // on every run.
        uint32_t h = x * 374761393u + y * 668265263u + variant * 2246822519u;
        h = (h ^ (h >> 13)) * 1274126177u;
        return float((h ^ (h >> 16)) & 0xffff) / 65535.0f;
    };
    std::vector<float> sum(size_t(size) * size, 0);
    float weight = 0.5f, total = 0;
    // The weights 0.5, 0.25, 0.125 and 0.0625 add up to 0.9375; dividing by that total later
    // brings the sum back to 0..1.
    for (int cells = 4; cells <= 32; cells *= 2, weight *= 0.5f) {
        total += weight;
        for (int y = 0; y < size; ++y)
            for (int x = 0; x < size; ++x) {
                // At size 256 with 4 cells, x = 100 gives 1.5625: cell 1, 0.5625 of the way to
                // cell 2.
                float fx = float(x) * cells / size, fy = float(y) * cells / size;
                int ix = int(fx), iy = int(fy);
                float tx = fx - ix, ty = fy - iy;
                // Smoothstep flattens the slope at lattice points, which would otherwise show as
                // creases.
                tx = tx * tx * (3 - 2 * tx);
                ty = ty * ty * (3 - 2 * ty);
                auto at = [&](int cx, int cy) {
                    // The remainder makes the last cell blend towards cell 0, so opposite edges
                    // meet without a seam.
                    return hash(uint32_t(cx % cells), uint32_t(cy % cells));
                };
                float v = glm::mix(glm::mix(at(ix, iy), at(ix + 1, iy), tx),
                                   glm::mix(at(ix, iy + 1), at(ix + 1, iy + 1), tx), ty);
                sum[size_t(y) * size + x] += v * weight;
            }
    }
    Pixels px;
    px.Fill(size, size, 0, 0, 0);
    for (size_t i = 0; i < sum.size(); ++i) {
        auto v = uint8_t(std::lround(255 * std::clamp(sum[i] / total, 0.0f, 1.0f)));
        px.rgba[i * 4] = px.rgba[i * 4 + 1] = px.rgba[i * 4 + 2] = v;
    }
    return px;
}

bool Sky::Init(std::string& error) {
    if (!shader_.Build(shaders::kSkyVertex, shaders::kSkyFragment, error)) return false;
    palette_.Find(shader_);
    inverse_ = shader_.Uniform("uInverse");
    eye_ = shader_.Uniform("uEye");
    drift_ = shader_.Uniform("uCloudDrift");
    shader_.Use();
    // glUniform acts on the program in use, hence Use first; unit 0 is the one Draw binds the
    // clouds to.
    glUniform1i(shader_.Uniform("uClouds"), 0);
    clouds_.Upload(CloudPixels(256, 7), true);
    glGenVertexArrays(1, &vao_);
    return true;
}

void Sky::Draw(const View& v, const Palette& palette, float time) {
    glDepthMask(GL_FALSE);
    // Sky at the far plane has the same depth as a cleared buffer, which GL_LESS would reject.
    glDepthFunc(GL_LEQUAL);
    glDisable(GL_CULL_FACE);
    shader_.Use();
    palette_.Set(palette);
    const glm::mat4 inverse = glm::inverse(v.projection * v.view);
    glUniformMatrix4fv(inverse_, 1, GL_FALSE, glm::value_ptr(inverse));
    glUniform3f(eye_, v.eye.x, v.eye.y, v.eye.z);
    // Whole turns of a tiling texture change nothing, so only the fraction is kept and precision
    // holds as time grows: 1.6 becomes 0.6.
    const glm::vec2 drift = glm::fract(kWind * time);
    glUniform2f(drift_, drift.x, drift.y);
    clouds_.Bind(0);
    glBindVertexArray(vao_);
    glDrawArrays(GL_TRIANGLES, 0, 3);
    // The depth mask also governs glClear, so left off it would stop the next depth clear. Face
    // culling is not turned back on here.
    glDepthMask(GL_TRUE);
    glDepthFunc(GL_LESS);
}

}  // namespace hs
