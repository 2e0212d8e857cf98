/*
 * Owns the depth texture and framebuffer that shadow casters are drawn into. Prepare comes first
 * and sets the tile size that BeginCascade places its viewport by; Bind then offers the finished
 * texture to a shader.
 */
#include "platform/render/shadow_map.h"

namespace hs::gl {

ShadowMap::~ShadowMap() { Release(); }

void ShadowMap::Release() {
    if (framebuffer_) glDeleteFramebuffers(1, &framebuffer_);
    if (texture_) glDeleteTextures(1, &texture_);
    // Zeroed so that a second Release does nothing and Prepare cannot mistake the old size for a
    // live texture.
    framebuffer_ = texture_ = 0;
    size_ = cascades_ = 0;
}

void ShadowMap::Prepare(int size, int cascades) {
    if (size == size_ && cascades == cascades_) return;
    Release();
    size_ = size;
    cascades_ = cascades;
    glGenTextures(1, &texture_);
    glBindTexture(GL_TEXTURE_2D, texture_);
    // 16 bits hold a cascade's depth to millimetres, at half the memory of 24 (stored in 32).
    glTexImage2D(GL_TEXTURE_2D, 0, GL_DEPTH_COMPONENT16, size * cascades, size, 0,
                 GL_DEPTH_COMPONENT, GL_UNSIGNED_SHORT, nullptr);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    // A lookup returns the comparison's result, not the depth: 1 where the reference is no farther
    // than the stored caster.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_MODE, GL_COMPARE_REF_TO_TEXTURE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_FUNC, GL_LEQUAL);
    glGenFramebuffers(1, &framebuffer_);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_TEXTURE_2D, texture_, 0);
    // There is no colour attachment, so colour output is switched off.
    const GLenum none = GL_NONE;
    glDrawBuffers(1, &none);
    glReadBuffer(GL_NONE);
}

void ShadowMap::BeginCascade(int c) {
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
    glViewport(c * size_, 0, size_, size_);
    // glClear ignores the viewport; without the scissor, clearing tile 1 of 2048 texels (x 2048 to
    // 4095) would wipe tile 0 too. The scissor test is still on at return.
    glEnable(GL_SCISSOR_TEST);
    glScissor(c * size_, 0, size_, size_);
    glClear(GL_DEPTH_BUFFER_BIT);
}

void ShadowMap::Bind(int unit) const {
    glActiveTexture(GLenum(GL_TEXTURE0 + unit));
    glBindTexture(GL_TEXTURE_2D, texture_);
}

}  // namespace hs::gl
