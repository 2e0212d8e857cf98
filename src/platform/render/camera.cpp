/*
 * Registers the camera's fields and lists the cameras to draw, sorted by depth.
 */
#include "platform/render/camera.h"

#include <algorithm>

#include "platform/core/registry.h"
#include "platform/core/world.h"

namespace hs {

void ViewportRect::Describe(RecordBuilder<ViewportRect>& r) {
    r.field("x", &ViewportRect::x);
    r.field("y", &ViewportRect::y);
    r.field("width", &ViewportRect::width);
    r.field("height", &ViewportRect::height);
}

HS_REGISTER(Camera, Component) {
    c.field("viewport", &Camera::viewport);
    c.field("depth", &Camera::depth);
    c.field("fieldOfView", &Camera::fieldOfView);
    c.field("nearClip", &Camera::nearClip);
    c.field("farClip", &Camera::farClip);
}

void Camera::ActiveCameras(const World& world, std::vector<Camera*>& out) {
    out.clear();
    world.ForEachComponent<Camera>(/*includeInactive=*/false, [&](Camera& camera) {
        // The walk skips inactive objects; the component's own switch is tested here.
        if (camera.enabled()) out.push_back(&camera);
    });
    world.SortInSceneOrder(out);  // the order among cameras of equal depth
    // The sort must be stable to keep the scene order just made: A, B, C with depths 1, 0, 1 come
    // out as B, A, C.
    std::stable_sort(out.begin(), out.end(),
                     [](const Camera* a, const Camera* b) { return a->depth < b->depth; });
}

}  // namespace hs
