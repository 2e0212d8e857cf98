/*
 * Registers the target and the three operations by name, so that data can refer to them.
 */
#include "platform/ui/active_switch.h"

namespace hs {

HS_REGISTER(ActiveSwitch, Component) {
    c.field("target", &ActiveSwitch::target);
    c.op("Show", &ActiveSwitch::Show);
    c.op("Hide", &ActiveSwitch::Hide);
    c.op("Toggle", &ActiveSwitch::Toggle);
}

}  // namespace hs
