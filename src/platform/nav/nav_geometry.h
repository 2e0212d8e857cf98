#pragma once
// The triangles a navigation surface is built from, in world axes, each
// marked walkable (the agents may stand on it where it is flat enough) or
// obstacle (solid, never stood on).
#include <vector>

#include "platform/core/math.h"

namespace hs {

struct NavGeometry {
    std::vector<float> verts;             // x, y, z per vertex
    std::vector<int> tris;                // three vertex indexes per triangle
    std::vector<unsigned char> walkable;  // one flag per triangle

    int vertexCount() const { return int(verts.size() / 3); }
    int triangleCount() const { return int(tris.size() / 3); }
    bool empty() const { return tris.empty(); }

    // A box given by its eight corners (in the order of BoxCorner below).
    // Faces are wound so that their normals point away from the box's
    // centre, whatever rotation or mirroring produced the corners. Four
    // corners with equal height make a flat rectangle: its upper side only.
    void AddBox(const Vec3 (&corners)[8], bool walkableBox);
    void AddRectangle(const Vec3 (&corners)[4], bool walkableRect);
    // The bounds of every vertex; false when there are none.
    bool Bounds(Vec3& min, Vec3& max) const;

private:
    void AddTriangle(const Vec3& a, const Vec3& b, const Vec3& c, const Vec3& outward, bool walk);
};

// Corner i of a box centred on the origin with half size `half`: bit 0 picks
// +x, bit 1 +y, bit 2 +z.
inline Vec3 BoxCorner(int i, const Vec3& half) {
    return {i & 1 ? half.x : -half.x, i & 2 ? half.y : -half.y, i & 4 ? half.z : -half.z};
}

}  // namespace hs
