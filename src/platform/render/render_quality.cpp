#include "platform/render/render_quality.h"

#include <array>

namespace hs {

namespace {

struct Named {
    const char* name;
    QualityLevel level;
};

// Indexed by Quality.
const std::array<Named, 3> kLevels{{
    {"low", {0, 0, 0, false, false, 150}},
    {"medium", {1024, 1, 45, true, false, 250}},
    {"high", {2048, 2, 90, true, true, 500}},
}};

}  // namespace

const QualityLevel& LevelOf(Quality q) { return kLevels[size_t(q)].level; }

const char* QualityName(Quality q) { return kLevels[size_t(q)].name; }

std::optional<Quality> QualityFromName(std::string_view name) {
    for (size_t i = 0; i < kLevels.size(); ++i)
        if (name == kLevels[i].name) return Quality(i);
    return std::nullopt;
}

Quality QualityForFrameTime(double milliseconds) {
    // Medium costs about half as much again as low, and must leave room for
    // busier places than the one measured; high when there is room to spare.
    if (milliseconds > 9) return Quality::Low;
    if (milliseconds < 5) return Quality::High;
    return Quality::Medium;
}

}  // namespace hs
