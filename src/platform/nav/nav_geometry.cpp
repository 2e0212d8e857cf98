#include "platform/nav/nav_geometry.h"

#include <algorithm>

namespace hs {

void NavGeometry::AddTriangle(const Vec3& a, const Vec3& b, const Vec3& c, const Vec3& outward,
                              bool walk) {
    // Recast takes a triangle's normal as (b - a) x (c - a); flip the winding
    // when that points into the box.
    bool flip = glm::dot(glm::cross(b - a, c - a), outward) < 0;
    int base = vertexCount();
    for (const Vec3* v : {&a, flip ? &c : &b, flip ? &b : &c})
        verts.insert(verts.end(), {v->x, v->y, v->z});
    tris.insert(tris.end(), {base, base + 1, base + 2});
    walkable.push_back(walk ? 1 : 0);
}

void NavGeometry::AddBox(const Vec3 (&c)[8], bool walkableBox) {
    Vec3 centre(0);
    for (auto& v : c) centre += v;
    centre /= 8.0f;
    // Each face as the four corner indexes that share one bit's value.
    static constexpr int kFaces[6][4] = {{0, 2, 6, 4}, {1, 3, 7, 5}, {0, 1, 5, 4},
                                         {2, 3, 7, 6}, {0, 1, 3, 2}, {4, 5, 7, 6}};
    for (auto& f : kFaces) {
        Vec3 faceCentre = (c[f[0]] + c[f[1]] + c[f[2]] + c[f[3]]) * 0.25f;
        Vec3 out = faceCentre - centre;
        AddTriangle(c[f[0]], c[f[1]], c[f[2]], out, walkableBox);
        AddTriangle(c[f[0]], c[f[2]], c[f[3]], out, walkableBox);
    }
}

void NavGeometry::AddRectangle(const Vec3 (&c)[4], bool walkableRect) {
    const Vec3 up(0, 1, 0);
    AddTriangle(c[0], c[1], c[2], up, walkableRect);
    AddTriangle(c[0], c[2], c[3], up, walkableRect);
}

bool NavGeometry::Bounds(Vec3& min, Vec3& max) const {
    if (verts.empty()) return false;
    min = max = Vec3(verts[0], verts[1], verts[2]);
    for (size_t i = 0; i < verts.size(); i += 3) {
        Vec3 v(verts[i], verts[i + 1], verts[i + 2]);
        min = glm::min(min, v);
        max = glm::max(max, v);
    }
    return true;
}

}  // namespace hs
