/*
 * Registers the drawing order under the name that scene data uses.
 */
#include "platform/ui/canvas.h"

#include "platform/core/registry.h"

namespace hs {

HS_REGISTER(Canvas, Component) { c.field("sortOrder", &Canvas::sortOrder); }

}  // namespace hs
