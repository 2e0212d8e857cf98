/*
 * Registers Pill as a component with no fields of its own.
 */
#include "platform/ui/pill.h"

#include "platform/core/registry.h"

namespace hs {

HS_REGISTER(Pill, Component) {}

}  // namespace hs
