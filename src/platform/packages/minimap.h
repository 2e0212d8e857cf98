#pragma once
// The mini-map package: an overlay that follows one object, with markers
// (plain scene objects whose active flag says whether they show).
#include <vector>

#include "platform/core/object.h"
#include "platform/core/registry.h"

namespace hs {

class MiniMap : public Component {
    HS_COMPONENT(MiniMap)
public:
    Ref<Object> target;                // the object the map is centred on
    std::vector<Ref<Object>> markers;  // shown while active
    float range = 60;                  // metres from the centre to the edge

    void Follow(Object* o) { target = o; }
    Object* followed() const { return target.get(); }
};

}  // namespace hs
