#pragma once
// What the world shows in one frame, as mesh instances: each with its world
// matrix, colour and bounding sphere. A pass (the camera, a shadow cascade)
// selects the instances it can see and draws them in batches of one mesh
// and one look (a texture; for models, how they are painted), so repeated
// props cost one instanced draw call between them. The vectors are kept from frame to frame: once
// grown, a frame allocates nothing.
#include <cstdint>
#include <vector>

#include <glm/mat4x4.hpp>

#include "platform/core/math.h"
#include "platform/render/frustum.h"

namespace hs {

namespace gl {
class Mesh;
class Texture;
}  // namespace gl

// One instance as the shaders read it.
struct InstanceData {
    glm::mat4 model;
    glm::vec4 colour;  // linear rgb; w: texture repeats per mesh unit
};

// Meshes and looks are told apart by address alone: a primitive's gl::Mesh
// and gl::Texture, or a model's mesh and the renderer's record of its paint.
struct Batch {
    const void* mesh;
    const void* look;
    uint32_t tag;           // the caller's number for the batch's first instance
    uint32_t first, count;  // a run of the pass's instances
};

// What a pass leaves out: anything beyond `farthest` metres (its near side),
// and anything nearer that looks smaller than `smallest` (radius over
// distance), so small props go before large buildings do.
// A shadow pass also leaves out the casters whose shadow cannot fall into
// `receivers` (the camera's slice that its map covers): their sphere, moved
// along the sun's rays (`light`, unit) down to the height `floor`, the
// lowest thing in the slice, and no farther than `lightReach`, never
// touches it.
struct Reach {
    Vec3 eye{0, 0, 0};
    float farthest = 1e9f;
    float smallest = 0;
    const Frustum* receivers = nullptr;
    Vec3 light{0, -1, 0};
    float floor = 0;
    float lightReach = 0;
};

class DrawList {
public:
    void Clear();
    void Add(const gl::Mesh& mesh, float meshRadius, const gl::Texture& texture,
             const glm::mat4& model, Vec3 linearColour, float tiling, bool castsShadow = true);
    // An instance bounded by the sphere at `centre`; `tag` comes back in its batch.
    void Add(const void* mesh, const void* look, uint32_t tag, Vec3 centre, float radius,
             const InstanceData& data);

    // The instances of this frame that `frustum` touches within `reach`,
    // batched by mesh and texture; near to far inside a batch, so the depth
    // test saves the shading of what is hidden. Things that cast no shadow
    // (the flat layers on the ground: roads, paving, lawns, the ground
    // itself) come after the rest, the highest layer first, so the depth
    // test hides the layers under them and whatever stands on them.
    void Select(const Frustum& frustum, const Reach& reach, bool castersOnly = false);

    // The height that the sun's rays into `frustum` need reach no lower
    // than: its lowest flat layer (the ground), or without one the bottom of
    // the lowest sphere there; kNoFloor when nothing is there.
    static constexpr float kNoFloor = 1e9f;
    float Floor(const Frustum& frustum) const;

    const std::vector<InstanceData>& instances() const { return selected_; }
    const std::vector<Batch>& batches() const { return batches_; }
    size_t size() const { return items_.size(); }

private:
    struct Item {
        const void* mesh;
        const void* look;
        uint32_t tag;
        Vec3 centre;
        float radius;
        bool casts;
        InstanceData data;
    };
    struct Pick {
        uint32_t flat;    // 0 for casters, 1 for the flat layers after them
        uint32_t first;   // casters: the batch; flat layers: from the top down
        uint32_t second;  // casters: the distance; flat layers: the batch
        uint32_t item;
        bool operator<(const Pick& o) const {
            return flat != o.flat     ? flat < o.flat
                   : first != o.first ? first < o.first
                                      : second < o.second;
        }
    };
    static bool ShadowReaches(const Item& it, const Reach& reach);

    std::vector<Item> items_;
    std::vector<Pick> picks_;
    std::vector<InstanceData> selected_;
    std::vector<Batch> batches_;
    std::vector<const void*> keys_;  // distinct meshes and looks seen, in order of first sight
};

}  // namespace hs
