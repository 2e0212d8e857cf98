/*
 * Registers the component with no fields, leaving its physics pointer unlisted.
 */
#include "platform/physics/physics_host.h"

namespace hs {

HS_REGISTER(PhysicsHost, Component) {}

}  // namespace hs
