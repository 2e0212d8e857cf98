/*
 * Crops a view to a wanted shape and resamples it by averaging boxes of source pixels, and tests
 * whether a picture is one flat colour.
 */
#include "platform/render/picture_fit.h"

#include <algorithm>
#include <cstdlib>

namespace hs {

namespace {
constexpr int kBlankLevels = 8;  // out of 255: noise and dithering, not content
}

Pixels FitPicture(const Pixels& view, int width, int height) {
    Pixels out;
    out.Fill(width, height, 0, 0, 0);
    if (view.width <= 0 || view.height <= 0 || width <= 0 || height <= 0) return out;
    // The crop: as wide as the view allows at the wanted shape, centred.
    double cropW = view.width, cropH = cropW * height / width;
    // Too tall for the view, so the height sets the crop instead: 1920x1080 fitted to 512x512
    // first asks for 1920 rows, then settles on 1080x1080 starting at column 420.
    if (cropH > view.height) {
        cropH = view.height;
        cropW = cropH * width / height;
    }
    const double x0 = (view.width - cropW) / 2, y0 = (view.height - cropH) / 2;
    const double stepX = cropW / width, stepY = cropH / height;
    for (int y = 0; y < height; ++y) {
        const int sy0 = int(y0 + y * stepY);
        // Takes at least one source row, even when enlarging: from 0 with a step of 0.5, output
        // rows 0 and 1 both read source row 0.
        const int sy1 = std::max(sy0 + 1, std::min(view.height, int(y0 + (y + 1) * stepY)));
        for (int x = 0; x < width; ++x) {
            const int sx0 = int(x0 + x * stepX);
            const int sx1 = std::max(sx0 + 1, std::min(view.width, int(x0 + (x + 1) * stepX)));
            unsigned sum[4] = {0, 0, 0, 0};
            for (int sy = sy0; sy < sy1; ++sy)
                for (int sx = sx0; sx < sx1; ++sx)
                    for (int c = 0; c < 4; ++c)
                        sum[c] += view.rgba[(size_t(sy) * size_t(view.width) + size_t(sx)) * 4 +
                                            size_t(c)];
            const unsigned n = unsigned((sy1 - sy0) * (sx1 - sx0));
            // Adding half of `n` rounds the average to the nearest level.
            for (int c = 0; c < 4; ++c)
                out.rgba[(size_t(y) * size_t(width) + size_t(x)) * 4 + size_t(c)] =
                    uint8_t((sum[c] + n / 2) / n);
        }
    }
    return out;
}

bool IsBlank(const Pixels& pixels) {
    if (pixels.rgba.size() < 4) return true;
    // Alpha is ignored, and `i % 4` finds the same channel in the first pixel. If that holds 100,
    // values from 92 to 108 still count as blank.
    for (size_t i = 4; i < pixels.rgba.size(); ++i)
        if (i % 4 != 3 && std::abs(int(pixels.rgba[i]) - int(pixels.rgba[i % 4])) > kBlankLevels)
            return false;
    return true;
}

}  // namespace hs
