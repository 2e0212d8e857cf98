#include "platform/packages/minimap.h"

#include "platform/core/world.h"

namespace hs {

void MiniMap::Start() {
    // Every marker of the scene exists by the first frame; inactive ones are
    // collected too, since their level or step may switch them on later.
    for (Component* c :
         object().world().FindAll(MapMarker::StaticClass(), /*includeInactive=*/true))
        markers.push_back(&c->object());
}

HS_REGISTER(MapMarker, Component) {}

HS_REGISTER(MiniMap, Component) {
    c.field("target", &MiniMap::target);
    c.field("markers", &MiniMap::markers);
    c.field("range", &MiniMap::range);
}

}  // namespace hs
