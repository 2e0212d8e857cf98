/*
 * Skips the first 30 frames that drew the world and averages the next 120.
 */
#include "app/quality_probe.h"

namespace hs {

std::optional<Quality> QualityProbe::Frame(double seconds, bool drewWorld) {
    if (!drewWorld || seen_ >= kSettleFrames + kTimedFrames) return std::nullopt;
    if (++seen_ <= kSettleFrames) return std::nullopt;
    total_ += seconds;
    if (seen_ < kSettleFrames + kTimedFrames) return std::nullopt;
    // In milliseconds: 1.8 seconds in all gives 15.
    return QualityForFrameTime(1000 * total_ / kTimedFrames);
}

}  // namespace hs
