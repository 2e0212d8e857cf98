#pragma once
// The sun's depth maps: one texture holding the cascades side by side, each
// a square tile, read with depth comparison and linear filtering (each tap
// already blends four texels' results).
#include "platform/render/gl.h"

namespace hs::gl {

class ShadowMap {
public:
    ShadowMap() = default;
    ShadowMap(const ShadowMap&) = delete;
    ShadowMap& operator=(const ShadowMap&) = delete;
    ~ShadowMap();

    // Makes the texture for `cascades` tiles of `size` texels, when not already that.
    void Prepare(int size, int cascades);
    // Draws into cascade `c`'s tile, cleared.
    void BeginCascade(int c);
    void Bind(int unit) const;
    int size() const { return size_; }
    int cascades() const { return cascades_; }

private:
    void Release();

    GLuint texture_ = 0, framebuffer_ = 0;
    int size_ = 0, cascades_ = 0;
};

}  // namespace hs::gl
