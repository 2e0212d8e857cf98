#pragma once
// Chooses the picture's quality on the first start: it times the frames that
// draw the world (at low), past a settling spell after the first one
// (loading, shader compiles), and names the quality this machine can carry.
#include <optional>

#include "platform/render/render_quality.h"

namespace hs {

class QualityProbe {
public:
    static constexpr int kSettleFrames = 30, kTimedFrames = 120;

    // One frame of `seconds`; `drewWorld` when a camera's view was drawn in it.
    // Returns the choice once, on the frame that completes the measurement.
    std::optional<Quality> Frame(double seconds, bool drewWorld);

private:
    int seen_ = 0;
    double total_ = 0;
};

}  // namespace hs
