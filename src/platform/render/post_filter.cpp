/*
 * Catches the world's drawing in an off-screen picture and puts it through an edge filter on the
 * way to the window. Init comes first; then a frame runs Begin, the drawing, and Finish, which
 * reads the size and texture that Begin left. The targets are kept from frame to frame until the
 * size changes.
 */
#include "platform/render/post_filter.h"

#include "platform/render/world_shaders.h"

namespace hs::gl {

PostFilter::~PostFilter() {
    Release();
    if (vao_) glDeleteVertexArrays(1, &vao_);
}

void PostFilter::Release() {
    if (framebuffer_) glDeleteFramebuffers(1, &framebuffer_);
    if (depth_) glDeleteRenderbuffers(1, &depth_);
    if (colour_) glDeleteTextures(1, &colour_);
    // Clearing the names and sizes makes the next Begin build new targets; the vertex array stays,
    // since it does not depend on the size.
    framebuffer_ = depth_ = colour_ = 0;
    width_ = height_ = 0;
}

bool PostFilter::Init(std::string& error) {
    if (!filter_.Build(shaders::kScreenVertex, shaders::kEdgeFilterFragment, error)) return false;
    texel_ = filter_.Uniform("uTexel");
    // glUniform1i acts on the program in use; unit 0 is where Finish binds the picture.
    filter_.Use();
    glUniform1i(filter_.Uniform("uPicture"), 0);
    glGenVertexArrays(1, &vao_);
    return true;
}

void PostFilter::Begin(int width, int height) {
    if (width != width_ || height != height_) {
        Release();
        width_ = width;
        height_ = height;
        glGenTextures(1, &colour_);
        glBindTexture(GL_TEXTURE_2D, colour_);
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                     nullptr);
        // GL's default minifying filter wants mipmaps, which this texture lacks, so it has to be
        // set.
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
        glGenRenderbuffers(1, &depth_);
        glBindRenderbuffer(GL_RENDERBUFFER, depth_);
        glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH_COMPONENT24, width, height);
        glGenFramebuffers(1, &framebuffer_);
        glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
        glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, colour_, 0);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, depth_);
    }
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
}

void PostFilter::Finish() {
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glViewport(0, 0, width_, height_);
    // These states stay off afterwards, so the next world drawing must turn on those it needs.
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    glDisable(GL_BLEND);
    glDisable(GL_SCISSOR_TEST);
    filter_.Use();
    glUniform2f(texel_, 1.0f / float(width_), 1.0f / float(height_));
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, colour_);
    glBindVertexArray(vao_);
    // Three vertices with no attribute buffers: the vertex shader has to place them.
    glDrawArrays(GL_TRIANGLES, 0, 3);
}

}  // namespace hs::gl
