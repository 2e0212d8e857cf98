#include "platform/packages/minimap.h"

namespace hs {

HS_REGISTER(MiniMap, Component) {
    c.field("target", &MiniMap::target);
    c.field("markers", &MiniMap::markers);
    c.field("range", &MiniMap::range);
}

}  // namespace hs
