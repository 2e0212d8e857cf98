#pragma once
// What the ground is made of, for the footsteps: on a floor, tiles or a path,
// its `kind` ("wood", "tiles", "stone"; "grass" is everywhere else). The
// surface covers its object's box: `size` times the object's scale, centred
// on it, its top being what is walked on.
#include <string>
#include <string_view>

#include "platform/core/component.h"
#include "platform/core/math.h"

namespace hs {
class World;
}

class Surface : public hs::Component {
    HS_COMPONENT(Surface)
public:
    static constexpr std::string_view kGrass = "grass";

    std::string kind = "wood";
    hs::Vec3 size{1, 1, 1};

    // The kind of ground under feet at `at`: the highest active surface whose
    // top is within half a metre of it, or grass.
    static std::string_view Under(const hs::World& world, hs::Vec3 at);
};
