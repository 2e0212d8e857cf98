#include "platform/render/draw_list.h"

#include <algorithm>
#include <cstring>

namespace hs {

namespace {

// Distances sort as their float bits do (non-negative floats keep their order).
uint32_t DistanceBits(float d) {
    uint32_t bits;
    static_assert(sizeof bits == sizeof d);
    std::memcpy(&bits, &d, sizeof bits);
    return bits;
}

}  // namespace

void DrawList::Clear() { items_.clear(); }

void DrawList::Add(const gl::Mesh& mesh, float meshRadius, const gl::Texture& texture, const glm::mat4& model,
                   Vec3 linearColour, float tiling) {
    const float scale = std::max({glm::length(glm::vec3(model[0])), glm::length(glm::vec3(model[1])),
                                  glm::length(glm::vec3(model[2]))});
    items_.push_back({&mesh, &texture, Vec3(model[3]), meshRadius * scale,
                      {model, glm::vec4(linearColour, tiling)}});
}

void DrawList::Select(const Frustum& frustum, const Reach& reach) {
    // A batch's rank: the order in which its mesh and texture were first seen.
    // Ranks, unlike addresses, give the same order on every run.
    auto rank = [&](const void* key) {
        auto at = std::find(keys_.begin(), keys_.end(), key);
        if (at == keys_.end()) at = keys_.insert(keys_.end(), key);
        return uint64_t(at - keys_.begin());
    };
    picks_.clear();
    for (uint32_t i = 0; i < items_.size(); ++i) {
        const Item& it = items_[i];
        const float distance = std::max(0.0f, glm::distance(it.centre, reach.eye) - it.radius);
        if (distance > reach.farthest || it.radius < distance * reach.smallest) continue;
        if (!frustum.Touches(it.centre, it.radius)) continue;
        const uint64_t batch = rank(it.mesh) << 12 | rank(it.texture);
        picks_.push_back({batch << 32 | DistanceBits(distance), i});
    }
    std::sort(picks_.begin(), picks_.end(), [](const Pick& a, const Pick& b) { return a.order < b.order; });

    selected_.clear();
    batches_.clear();
    for (const Pick& p : picks_) {
        const Item& it = items_[p.item];
        if (batches_.empty() || batches_.back().mesh != it.mesh || batches_.back().texture != it.texture)
            batches_.push_back({it.mesh, it.texture, uint32_t(selected_.size()), 0});
        ++batches_.back().count;
        selected_.push_back(it.data);
    }
}

}  // namespace hs
