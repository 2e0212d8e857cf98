/*
 * Registers the label's text, its look and its counting switch under their data names.
 */
#include "platform/ui/label.h"

#include "platform/core/registry.h"

namespace hs {

HS_REGISTER(Label, Component) {
    c.field("text", &Label::text);
    c.field("fontSize", &Label::fontSize);
    c.field("color", &Label::color);
    c.field("icon", &Label::icon);
    c.field("countsUp", &Label::countsUp);
}

}  // namespace hs
