#pragma once
// Flat quads in window pixels (y up), batched per texture: the interface, the
// mini-map's overlay and the ad cards. A texture is either a colour picture
// or the font atlas (one channel: coverage).
#include <vector>

#include "platform/render/gpu.h"
#include "platform/render/shader.h"
#include "platform/ui/ui_rect.h"

namespace hs {

struct Rgba {
    float r = 1, g = 1, b = 1, a = 1;
};

class SpriteBatch {
public:
    bool Init(std::string& error);
    void Begin(int width, int height);
    // A quad of `rect` showing the part (u0, v0)-(u1, v1) of `texture`.
    void Quad(const Rect& rect, const gl::Texture& texture, bool coverage, Rgba colour,
              float u0 = 0, float v0 = 0, float u1 = 1, float v1 = 1);
    // A quad of one colour.
    void Fill(const Rect& rect, Rgba colour) { Quad(rect, white_, false, colour); }
    // A frame `thickness` wide inside `rect`.
    void Frame(const Rect& rect, float thickness, Rgba colour);
    // A soft-edged disc filling `rect`.
    void Disc(const Rect& rect, Rgba colour) { Quad(rect, disc_, false, colour); }
    // A rectangle with rounded corners of `radius` pixels (at most half its side).
    void Rounded(const Rect& rect, float radius, Rgba colour) {
        NineSlice(rect, rounded_, radius, colour);
    }
    // The soft shadow of a rounded `rect`, spreading `blur` pixels beyond it.
    void Shadow(const Rect& rect, float radius, float blur, Rgba colour);
    // Clips what follows to `rect` (nullptr: the whole window).
    void Clip(const Rect* rect);
    void Flush();

private:
    // `texture` cut into nine: its corners (half of it each way but for the
    // two middle texels) keep their shape at `corner` pixels, its edges and
    // middle stretch.
    void NineSlice(const Rect& rect, const gl::Texture& texture, float corner, Rgba colour);

    struct Vertex {
        float x, y, u, v;
        Rgba colour;
    };
    gl::Shader shader_;
    gl::Texture white_, disc_, rounded_, shadow_;
    GLuint vao_ = 0, vbo_ = 0;
    GLint screen_ = -1, coverage_ = -1;
    std::vector<Vertex> vertices_;
    const gl::Texture* texture_ = nullptr;
    bool coverageMode_ = false;
    int width_ = 0, height_ = 0;
};

}  // namespace hs
