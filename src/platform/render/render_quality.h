#pragma once
// The picture's quality setting: what the renderer spends on shadows,
// anti-aliasing and distance. The game picks one on first start from the
// frame time it measures (QualityForFrameTime); the player can change it.
#include <optional>
#include <string_view>

namespace hs {

enum class Quality { Low, Medium, High };

struct QualityLevel {
    int shadowSize;     // texels on a side of each shadow cascade
    int cascades;       // shadow maps, nearest first; 0: no shadows
    float shadowRange;  // metres from the camera that shadows reach
    bool softShadows;   // four filtered taps instead of one
    bool antiAlias;     // the edge filter over the finished picture
    // Metres from which a thing of 1 m radius is left out; smaller ones go
    // nearer and larger ones farther in proportion, none beyond the fog's end.
    float drawDistance;
};

const QualityLevel& LevelOf(Quality q);
const char* QualityName(Quality q);  // "low", "medium", "high"
std::optional<Quality> QualityFromName(std::string_view name);
// The setting for a machine whose frames at low take `milliseconds`.
Quality QualityForFrameTime(double milliseconds);

}  // namespace hs
