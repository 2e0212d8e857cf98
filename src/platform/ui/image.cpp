/*
 * Registers the picture, tint and fill that scene data can set.
 */
#include "platform/ui/image.h"

#include "platform/core/registry.h"

namespace hs {

HS_REGISTER(Image, Component) {
    c.field("picture", &Image::picture);
    c.field("color", &Image::color);
    c.field("fill", &Image::fill);
}

}  // namespace hs
