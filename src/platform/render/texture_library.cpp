/*
 * Turns patterns and pictures into GPU textures when they are first asked for and hands back
 * references to the stored ones. Both paths make the pixels on the CPU, put plain white or a
 * checker in their place when that fails, and upload them with the library's one colour setting.
 */
#include "platform/render/texture_library.h"

#include "platform/core/log.h"

namespace hs {

namespace {

const char* DescriptorPattern(Picture::Pattern p) {
    switch (p) {
        case Picture::Pattern::Checker:
            return "checker";
        case Picture::Pattern::Stripes:
            return "stripes";
        // Leaves the switch for the shared return, which also answers a value outside the enum.
        case Picture::Pattern::Solid:
            break;
    }
    return "solid";
}

}  // namespace

const gl::Texture& TextureLibrary::Pattern(TexturePattern p) {
    // For a new key operator[] inserts an empty pointer, so null means not made yet.
    auto& slot = patterns_[p];
    if (!slot) {
        slot = std::make_unique<gl::Texture>();
        Pixels px;
        if (auto made = PatternPixels(PatternName(p)))
            px = std::move(*made);
        else
            px.Fill(1, 1, 255, 255, 255);
        slot->Upload(px, true, gl::Texture::Filter::Smooth, srgb_);
    }
    return *slot;
}

const gl::Texture& TextureLibrary::ForPicture(const Picture& picture) {
    return *pictures_.Get(&picture, [&](std::unique_ptr<gl::Texture>& slot) {
        slot = std::make_unique<gl::Texture>();
        Pixels px;
        if (picture.source == Picture::Source::Descriptor) {
            px = FlatPicture(picture.color, DescriptorPattern(picture.pattern));
        } else {
            std::string error;
            if (auto decoded = LoadPng(picture.file, error)) {
                px = std::move(*decoded);
            } else {
                LogLine("Picture {} cannot be shown: {}", picture.path, error);
                px = FlatPicture({1, 0, 1}, "checker");
            }
        }
        slot->Upload(px, true, gl::Texture::Filter::Smooth, srgb_);
    });
}

}  // namespace hs
