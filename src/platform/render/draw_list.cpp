/*
 * Collects what could be drawn in a frame, then picks and orders what one view needs. Add stores
 * items with a bounding sphere, and Select drops those too far, too small, out of view or without
 * a reachable shadow. It sorts the rest and packs their instance data so that neighbours with the
 * same mesh and look form one batch. Items hold plain pointers, so meshes and looks must outlive
 * their use here.
 */
#include "platform/render/draw_list.h"

#include <algorithm>
#include <cstring>

namespace hs {

namespace {

// A float's bits as a number in the same order as the floats.
uint32_t OrderedBits(float f) {
    // Flipping a negative's bits and setting a positive's top bit puts -1 at 0x407FFFFF, 0 at
    // 0x80000000 and 1 at 0xBF800000.
    uint32_t bits;
    static_assert(sizeof bits == sizeof f);
    std::memcpy(&bits, &f, sizeof bits);
    return bits & 0x80000000u ? ~bits : bits | 0x80000000u;
}

}  // namespace

void DrawList::Clear() { items_.clear(); }

void DrawList::Add(const gl::Mesh& mesh, float meshRadius, const gl::Texture& texture,
                   const glm::mat4& model, Vec3 linearColour, float tiling, bool castsShadow) {
    // The longest column is the largest scale, so the sphere still encloses a mesh stretched
    // unevenly.
    const float scale =
        std::max({glm::length(glm::vec3(model[0])), glm::length(glm::vec3(model[1])),
                  glm::length(glm::vec3(model[2]))});
    items_.push_back({&mesh,
                      &texture,
                      0,
                      Vec3(model[3]),
                      meshRadius * scale,
                      castsShadow,
                      {model, glm::vec4(linearColour, tiling)}});
}

// Centre and radius are stored as given, unscaled, and the item always casts.
void DrawList::Add(const void* mesh, const void* look, uint32_t tag, Vec3 centre, float radius,
                   const InstanceData& data) {
    items_.push_back({mesh, look, tag, centre, radius, true, data});
}

bool DrawList::ShadowReaches(const Item& it, const Reach& reach) {
    // The sun's ray from the sphere's top goes no lower than the floor.
    const float fall = std::max(-reach.light.y, 0.01f);
    // With its top 3 above the floor and light.y at -0.5, the shadow runs 6 along the ray, unless
    // lightReach is shorter. The minimum fall avoids dividing by zero under a level sun.
    const float length =
        std::clamp((it.centre.y + it.radius - reach.floor) / fall, 0.0f, reach.lightReach);
    return reach.receivers->TouchesAlong(it.centre, it.radius, reach.light, length);
}

// Items that cast no shadow are taken as the ground, at the height of their centre; the lowest
// caster counts only when no such item is in view.
float DrawList::Floor(const Frustum& frustum) const {
    float ground = kNoFloor, lowest = kNoFloor;
    for (const Item& it : items_) {
        float& floor = it.casts ? lowest : ground;
        const float bottom = it.casts ? it.centre.y - it.radius : it.centre.y;
        if (bottom < floor && frustum.Touches(it.centre, it.radius)) floor = bottom;
    }
    return ground < kNoFloor ? ground : lowest;
}

void DrawList::Select(const Frustum& frustum, const Reach& reach, bool castersOnly) {
    // A batch's rank: the order in which its mesh and look were first seen.
    // Ranks, unlike addresses, give the same order on every run.
    auto rank = [&](const void* key) {
        // Keys are kept from one call to the next, so a mesh or look holds its rank.
        auto at = std::find(keys_.begin(), keys_.end(), key);
        if (at == keys_.end()) at = keys_.insert(keys_.end(), key);
        return uint64_t(at - keys_.begin());
    };
    picks_.clear();
    for (uint32_t i = 0; i < items_.size(); ++i) {
        const Item& it = items_[i];
        if (castersOnly && !it.casts) continue;
        const float distance = std::max(0.0f, glm::distance(it.centre, reach.eye) - it.radius);
        // With smallest at 0.01, an item 100 away needs a radius of at least 1. Inside the sphere
        // the distance is 0 and size does not matter.
        if (distance > reach.farthest || it.radius < distance * reach.smallest) continue;
        if (!frustum.Touches(it.centre, it.radius)) continue;
        if (reach.receivers && !ShadowReaches(it, reach)) continue;
        const auto batch = uint32_t(rank(it.mesh) << 16 | rank(it.look));
        // Casters come first, grouped by batch and nearest first within it. The others follow from
        // the highest down, with height ahead of batch, so one mesh may yield several batches
        // there.
        if (it.casts)
            picks_.push_back({0, batch, OrderedBits(distance), i});
        else
            picks_.push_back({1, ~OrderedBits(it.centre.y), batch, i});
    }
    std::sort(picks_.begin(), picks_.end());

    selected_.clear();
    batches_.clear();
    for (const Pick& p : picks_) {
        const Item& it = items_[p.item];
        // Only neighbours are merged, so the sort decides how many batches there are.
        if (batches_.empty() || batches_.back().mesh != it.mesh || batches_.back().look != it.look)
            batches_.push_back({it.mesh, it.look, it.tag, uint32_t(selected_.size()), 0});
        ++batches_.back().count;
        selected_.push_back(it.data);
    }
}

}  // namespace hs
