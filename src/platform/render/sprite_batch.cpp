/*
 * Collects textured, tinted quads in pixel coordinates and draws them in as few calls as their
 * order allows. Begin sets the GL state for a frame; shapes are broken into Quad calls that append
 * vertices, and Flush sends them off. A change of texture, coverage mode or clip forces a flush,
 * so later quads still paint over earlier ones. The batch keeps only a pointer to the current
 * texture, which must live until the flush that draws it.
 */
#include "platform/render/sprite_batch.h"

#include <cmath>
#include <cstddef>

namespace hs {

namespace {

// Pixels map to clip space with the origin at the bottom left and y upwards: on a screen 1280
// wide, x = 320 becomes -0.5.
const char* kVertex = R"(
layout(location = 0) in vec2 aPos;
layout(location = 1) in vec2 aUv;
layout(location = 2) in vec4 aColour;
uniform vec2 uScreen;
out vec2 vUv;
out vec4 vColour;
void main() {
    vUv = aUv;
    vColour = aColour;
    gl_Position = vec4(aPos / uScreen * 2.0 - 1.0, 0.0, 1.0);
}
)";

// In coverage mode the red channel scales the tint's alpha, so a one-channel picture works as a
// mask; otherwise the tint multiplies the whole texel.
const char* kFragment = R"(
in vec2 vUv;
in vec4 vColour;
uniform sampler2D uTexture;
uniform int uCoverage;
out vec4 outColour;
void main() {
    vec4 t = texture(uTexture, vUv);
    outColour = uCoverage == 1 ? vec4(vColour.rgb, vColour.a * t.r) : vColour * t;
}
)";

Pixels DiscPixels() {
    const int n = 64;
    Pixels px;
    px.Fill(n, n, 255, 255, 255, 0);
    for (int y = 0; y < n; ++y) {
        for (int x = 0; x < n; ++x) {
            float dx = (float(x) + 0.5f) / n * 2 - 1, dy = (float(y) + 0.5f) / n * 2 - 1;
            // The rim fades over one texel: at x = 63, y = 31 the centre lies about 0.5 inside, so
            // alpha is about 0.5, while corner texels clamp to 0.
            float edge = (1 - std::sqrt(dx * dx + dy * dy)) * n / 2;  // pixels inside the rim
            px.Set(x, y, Vec3(1), std::fmin(1.0f, std::fmax(0.0f, edge)));
        }
    }
    return px;
}

// The nine-slice pictures of rounded rectangles: a quarter circle of radius
// kCorner texels in each corner and two even texels in the middle. `soft`
// fades the whole corner out (a shadow) instead of edging it by a texel.
constexpr int kCorner = 32, kSliceSize = 2 * kCorner + 2;

Pixels RoundedPixels(bool soft) {
    Pixels px;
    px.Fill(kSliceSize, kSliceSize, 255, 255, 255, 0);
    // Distance along one axis beyond the middle band from 32 to 34, zero within it: both end
    // texels, centred at 0.5 and 65.5, give 31.5.
    auto outside = [](float p) {
        return std::fmax(0.0f, std::fmax(kCorner - p, p - (kSliceSize - kCorner)));
    };
    for (int y = 0; y < kSliceSize; ++y) {
        for (int x = 0; x < kSliceSize; ++x) {
            float dx = outside(float(x) + 0.5f), dy = outside(float(y) + 0.5f);
            float d = std::sqrt(dx * dx + dy * dy);
            // The hard edge has alpha 1 at d = 31.5, 0.5 at 32 and 0 at 32.5, so straight sides
            // stay opaque to the last texel. The soft one falls off as a square: 0.25 at d = 16.
            float alpha = soft ? std::pow(std::fmax(0.0f, 1 - d / kCorner), 2.0f)
                               : std::fmin(1.0f, std::fmax(0.0f, kCorner - d + 0.5f));
            px.Set(x, y, Vec3(1), alpha);
        }
    }
    return px;
}

}  // namespace

bool SpriteBatch::Init(std::string& error) {
    if (!shader_.Build(kVertex, kFragment, error)) return false;
    screen_ = shader_.Uniform("uScreen");
    coverage_ = shader_.Uniform("uCoverage");
    Pixels white;
    white.Fill(1, 1, 255, 255, 255);
    white_.Upload(white, false, gl::Texture::Filter::Nearest);
    disc_.Upload(DiscPixels(), false);
    rounded_.Upload(RoundedPixels(false), false);
    shadow_.Upload(RoundedPixels(true), false);
    glGenVertexArrays(1, &vao_);
    glGenBuffers(1, &vbo_);
    // The vertex array remembers the layout set below, whose locations must match those in kVertex
    // and whose offsets follow Vertex.
    glBindVertexArray(vao_);
    glBindBuffer(GL_ARRAY_BUFFER, vbo_);
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, sizeof(Vertex), (void*)offsetof(Vertex, x));
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, sizeof(Vertex), (void*)offsetof(Vertex, u));
    glEnableVertexAttribArray(2);
    glVertexAttribPointer(2, 4, GL_FLOAT, GL_FALSE, sizeof(Vertex),
                          (void*)offsetof(Vertex, colour));
    glBindVertexArray(0);
    return true;
}

void SpriteBatch::Begin(int width, int height) {
    width_ = width;
    height_ = height;
    glViewport(0, 0, width, height);
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    glEnable(GL_BLEND);
    // Alpha takes a source factor of one so that opaque stays opaque: 0.5 over 1 gives 0.5 + 0.5 =
    // 1, where GL_SRC_ALPHA would leave 0.75.
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    // This has to precede Clip, whose Flush then discards leftover vertices instead of drawing
    // them with that texture.
    texture_ = nullptr;  // last frame's texture may have been freed since
    Clip(nullptr);
}

void SpriteBatch::Quad(const Rect& r, const gl::Texture& texture, bool coverage, Rgba c, float u0,
                       float v0, float u1, float v1) {
    if (c.a <= 0 || r.w <= 0 || r.h <= 0) return;
    // One draw call has a single texture and a single coverage mode, so pending quads go out under
    // the old pair before it changes.
    if (texture_ != &texture || coverageMode_ != coverage) {
        Flush();
        texture_ = &texture;
        coverageMode_ = coverage;
    }
    const Vertex a{r.x, r.y, u0, v0, c}, b{r.x + r.w, r.y, u1, v0, c},
        d{r.x + r.w, r.y + r.h, u1, v1, c}, e{r.x, r.y + r.h, u0, v1, c};
    vertices_.insert(vertices_.end(), {a, b, d, a, d, e});
}

// The side strips stop short of the top and bottom ones, so a translucent frame does not blend
// twice at its corners: 40 high with t = 2 leaves sides of 36.
void SpriteBatch::Frame(const Rect& r, float t, Rgba c) {
    Fill({r.x, r.y, r.w, t}, c);
    Fill({r.x, r.y + r.h - t, r.w, t}, c);
    Fill({r.x, r.y + t, t, r.h - 2 * t}, c);
    Fill({r.x + r.w - t, r.y + t, t, r.h - 2 * t}, c);
}

// The picture fades to nothing at its outer edge, so the rectangle grows by the blur on every side
// and the corner grows with it.
void SpriteBatch::Shadow(const Rect& r, float radius, float blur, Rgba c) {
    NineSlice({r.x - blur, r.y - blur, r.w + 2 * blur, r.h + 2 * blur}, shadow_, radius + blur, c);
}

void SpriteBatch::NineSlice(const Rect& r, const gl::Texture& texture, float corner, Rgba c) {
    // Held to half the shorter side so that opposite corners cannot overlap: a 40 by 20 box asked
    // for 16 gets 10, and its middle row, now of no height, is dropped by Quad.
    corner = std::fmax(0.0f, std::fmin(corner, std::fmin(r.w, r.h) / 2));
    const float xs[4] = {r.x, r.x + corner, r.x + r.w - corner, r.x + r.w};
    const float ys[4] = {r.y, r.y + corner, r.y + r.h - corner, r.y + r.h};
    // The middle slice stretches just the two even texels, 32/66 to 34/66, leaving the curves
    // undistorted.
    constexpr float kInner = float(kCorner) / kSliceSize, kOuter = float(kCorner + 2) / kSliceSize;
    const float uv[4] = {0, kInner, kOuter, 1};
    for (int j = 0; j < 3; ++j)
        for (int i = 0; i < 3; ++i)
            Quad({xs[i], ys[j], xs[i + 1] - xs[i], ys[j + 1] - ys[j]}, texture, false, c, uv[i],
                 uv[j], uv[i + 1], uv[j + 1]);
}

void SpriteBatch::Clip(const Rect* r) {
    // The scissor applies when GL draws, so quads queued under the old clip must go out first.
    Flush();
    if (!r) {
        glDisable(GL_SCISSOR_TEST);
        return;
    }
    glEnable(GL_SCISSOR_TEST);
    glScissor(GLint(std::floor(r->x)), GLint(std::floor(r->y)), GLsizei(std::ceil(r->w)),
              GLsizei(std::ceil(r->h)));
}

void SpriteBatch::Flush() {
    if (vertices_.empty() || !texture_) {
        vertices_.clear();
        return;
    }
    shader_.Use();
    glUniform2f(screen_, float(width_), float(height_));
    glUniform1i(coverage_, coverageMode_ ? 1 : 0);
    texture_->Bind(0);
    glBindVertexArray(vao_);
    // The vertex array does not record this binding, and glBufferData writes to whatever is bound.
    glBindBuffer(GL_ARRAY_BUFFER, vbo_);
    glBufferData(GL_ARRAY_BUFFER, GLsizeiptr(vertices_.size() * sizeof(Vertex)), vertices_.data(),
                 GL_STREAM_DRAW);
    glDrawArrays(GL_TRIANGLES, 0, GLsizei(vertices_.size()));
    vertices_.clear();
}

}  // namespace hs
