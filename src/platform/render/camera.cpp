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

std::vector<Camera*> Camera::ActiveCameras(World& world) {
    std::vector<Camera*> cameras;
    for (Component* c : world.FindAll(StaticClass(), /*includeInactive=*/false))
        if (c->enabled()) cameras.push_back(static_cast<Camera*>(c));
    std::stable_sort(cameras.begin(), cameras.end(),
                     [](const Camera* a, const Camera* b) { return a->depth < b->depth; });
    return cameras;
}

}  // namespace hs
