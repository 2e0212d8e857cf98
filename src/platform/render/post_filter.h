#pragma once
// Anti-aliasing after the fact: the world is drawn into an off-screen
// picture, which the edge filter then copies to the window, smoothing the
// stair-steps along edges. Cheaper on a software renderer than drawing
// every pixel several times over.
#include <string>

#include "platform/render/gl.h"
#include "platform/render/shader.h"

namespace hs::gl {

class PostFilter {
public:
    PostFilter() = default;
    PostFilter(const PostFilter&) = delete;
    PostFilter& operator=(const PostFilter&) = delete;
    ~PostFilter();

    bool Init(std::string& error);
    // Draws from here on go to the off-screen picture of that size.
    void Begin(int width, int height);
    // Filters the picture into the window (framebuffer 0).
    void Finish();

private:
    void Release();

    Shader filter_;
    GLint texel_ = -1;
    GLuint vao_ = 0, colour_ = 0, depth_ = 0, framebuffer_ = 0;
    int width_ = 0, height_ = 0;
};

}  // namespace hs::gl
