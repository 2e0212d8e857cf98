#pragma once
// A camera. Logic only: the renderer draws the active cameras, lowest depth
// first, each into its viewport rectangle. A camera is active when its
// component is enabled and its object is active in the hierarchy.
#include <vector>

#include "platform/core/codec.h"
#include "platform/core/component.h"

namespace hs {

class World;

// The part of the screen a camera draws into, in fractions of the screen:
// (0, 0) is the bottom left corner, (1, 1) the top right.
struct ViewportRect {
    float x = 0;
    float y = 0;
    float width = 1;
    float height = 1;
    static void Describe(RecordBuilder<ViewportRect>& r);
};

class Camera : public Component {
    HS_COMPONENT(Camera)
public:
    ViewportRect viewport;
    float depth = 0;
    float fieldOfView = 60;  // vertical, in degrees
    float nearClip = 0.1f;
    float farClip = 1000;

    // Active cameras in drawing order: by depth, in scene order where equal.
    // Fills `out` (cleared first), so a caller that draws every frame keeps
    // one vector and allocates nothing once it has grown.
    static void ActiveCameras(const World& world, std::vector<Camera*>& out);
};

}  // namespace hs
