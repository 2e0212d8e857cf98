#pragma once
// A box (or a flat rectangle) of the scene's static geometry, given to the
// navigation surface when it builds: a floor to walk on, or an obstacle to
// walk around. The box is `size` metres in the object's own axes, centred on
// `center`, and follows the object's position, rotation and scale at the
// moment of the build; a size of 0 in y makes a flat rectangle (its upper
// side only). Walkable boxes are stood on where flat enough; obstacles never.
//
// Sources of inactive objects count too: the surface describes the scene's
// static layout, including zones that are switched on later.
#include "platform/core/math.h"
#include "platform/core/registry.h"

namespace hs {

struct NavGeometry;

class NavSurfaceSource : public Component {
    HS_COMPONENT(NavSurfaceSource)
public:
    bool walkable = true;
    Vec3 size{1, 1, 1};
    Vec3 center{0, 0, 0};

    // Adds this source's triangles, placed by its object's current transform.
    void AddTo(NavGeometry& geometry) const;
};

}  // namespace hs
