/*
 * Registers the padding, the one value a card holds.
 */
#include "platform/ui/card.h"

#include "platform/core/registry.h"

namespace hs {

HS_REGISTER(Card, Component) { c.field("padding", &Card::padding); }

}  // namespace hs
