#pragma once
// The mini-map package: an overlay that follows one object, with markers
// (plain scene objects whose active flag says whether they show).
#include <vector>

#include "platform/core/object.h"
#include "platform/core/registry.h"

namespace hs {

// Puts its object on the mini-map while the object is active in the hierarchy,
// so a level's markers can live with its mission objects (shown only while
// their level's zone is active) instead of in the map's own list.
class MapMarker : public Component {
    HS_COMPONENT(MapMarker)
};

class MiniMap : public Component {
    HS_COMPONENT(MiniMap)
public:
    Ref<Object> target;                // the object the map is centred on
    std::vector<Ref<Object>> markers;  // shown while active; the scene's MapMarkers join at Start
    float range = 60;                  // metres from the centre to the edge

    void Follow(Object* o) { target = o; }
    Object* followed() const { return target.get(); }

    void Start() override;
};

}  // namespace hs
