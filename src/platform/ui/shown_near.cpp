/*
 * Switches the canvas on the same object by the ground distance between two referenced objects.
 */
#include "platform/ui/shown_near.h"

#include <cmath>

#include "platform/core/registry.h"
#include "platform/ui/canvas.h"

namespace hs {

HS_REGISTER(ShownNear, Component) {
    c.field("subject", &ShownNear::subject);
    c.field("place", &ShownNear::place);
    c.field("radius", &ShownNear::radius);
}

void ShownNear::Apply() {
    auto* canvas = object().GetComponent<Canvas>();
    if (!canvas) return;
    bool near = false;
    // With either reference empty, near stays false and the canvas is switched off.
    if (subject && place) {
        const Vec3 d = subject->position() - place->position();
        near = std::hypot(d.x, d.z) <= radius;
    }
    canvas->SetEnabled(near);
}

}  // namespace hs
