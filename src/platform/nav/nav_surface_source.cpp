/*
 * Turns a box or flat rectangle in its object's own axes into placed corners for the geometry a
 * build collects.
 */
#include "platform/nav/nav_surface_source.h"

#include "platform/core/object.h"
#include "platform/nav/nav_geometry.h"

namespace hs {

HS_REGISTER(NavSurfaceSource, Component) {
    c.field("walkable", &NavSurfaceSource::walkable);
    c.field("size", &NavSurfaceSource::size);
    c.field("center", &NavSurfaceSource::center);
}

void NavSurfaceSource::AddTo(NavGeometry& geometry) const {
    const Object& o = object();
    Vec3 half = size * 0.5f;
    // Compared with exactly 0: a box 0.01 high still gives eight corners, while at 0 the upper and
    // lower ones coincide and four are enough.
    if (size.y == 0) {
        // Corner order around the rectangle, for its two triangles.
        static constexpr int kRing[4] = {0, 1, 5, 4};
        Vec3 c[4];
        for (int i = 0; i < 4; ++i) c[i] = o.TransformPoint(center + BoxCorner(kRing[i], half));
        geometry.AddRectangle(c, walkable);
        return;
    }
    Vec3 c[8];
    for (int i = 0; i < 8; ++i) c[i] = o.TransformPoint(center + BoxCorner(i, half));
    geometry.AddBox(c, walkable);
}

}  // namespace hs
