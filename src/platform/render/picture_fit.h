#pragma once
// Turning a rendered view into a picture file's pixels, and telling a picture
// with something in it from a blank one.
#include "platform/render/pixels.h"

namespace hs {

// The largest centred part of `view` with the shape of width x height,
// averaged down (or repeated up) to exactly that size.
Pixels FitPicture(const Pixels& view, int width, int height);

// Blank: every pixel within a few levels of the first, a flat colour however
// it came about (an empty view, a camera inside a wall, a missing picture).
bool IsBlank(const Pixels& pixels);

}  // namespace hs
