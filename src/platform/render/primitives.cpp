/*
 * Builds the vertices and triangles of the basic shapes, centred on the origin. Flat faces come
 * from AddQuad and AddDisc, round ones from Revolve, which sweeps a profile around the vertical
 * axis. Triangles run counter-clockwise seen from outside, a rule the helpers keep by the order of
 * their indexes. BuildPrimitive chooses the builder for a kind, and PrimitiveFromName finds the
 * kind for a name.
 */
#include "platform/render/primitives.h"

#include <cmath>

namespace hs {

namespace {

constexpr float kPi = 3.14159265358979f;
constexpr int kSlices = 24;
constexpr int kStacks = 12;

// `right` and `up` are half extents, and right x up must point along `normal` for the triangles to
// face that way.
void AddQuad(MeshData& m, Vec3 centre, Vec3 right, Vec3 up, Vec3 normal) {
    uint32_t base = uint32_t(m.vertices.size());
    m.vertices.push_back({centre - right - up, normal, 0, 0});
    m.vertices.push_back({centre + right - up, normal, 1, 0});
    m.vertices.push_back({centre + right + up, normal, 1, 1});
    m.vertices.push_back({centre - right + up, normal, 0, 1});
    for (uint32_t i : {0u, 1u, 2u, 0u, 2u, 3u}) m.indices.push_back(base + i);
}

MeshData Box() {
    MeshData m;
    const Vec3 axes[3] = {{1, 0, 0}, {0, 1, 0}, {0, 0, 1}};
    for (int a = 0; a < 3; ++a) {
        // Each face gets its own four corners, since a shared corner could hold only one normal:
        // 24 vertices in all.
        for (float sign : {1.0f, -1.0f}) {
            Vec3 n = axes[a] * sign;
            Vec3 r = axes[(a + 1) % 3] * 0.5f;
            Vec3 u = axes[(a + 2) % 3] * 0.5f;
            // right x up must point along the normal for counter-clockwise faces.
            if (glm::dot(glm::cross(r, u), n) < 0) std::swap(r, u);
            AddQuad(m, n * 0.5f, r, u, n);
        }
    }
    return m;
}

// A surface of revolution about +y from a profile of (radius, height, normal
// radius, normal height) rows, bottom to top.
struct ProfileRow {
    float radius, y, nr, ny;
};

// Needs at least two rows, as v divides by their number less one, and needs them bottom to top, as
// that order decides which way the triangles face.
MeshData Revolve(const std::vector<ProfileRow>& profile) {
    MeshData m;
    for (size_t row = 0; row < profile.size(); ++row) {
        const ProfileRow& p = profile[row];
        // One vertex more than there are slices: the last lies on the first but has u = 1, so the
        // texture does not run backwards across the seam.
        for (int s = 0; s <= kSlices; ++s) {
            float a = 2 * kPi * float(s) / kSlices;
            float c = std::cos(a), sn = std::sin(a);
            m.vertices.push_back({{p.radius * sn, p.y, p.radius * c},
                                  glm::normalize(Vec3(p.nr * sn, p.ny, p.nr * c)),
                                  float(s) / kSlices,
                                  float(row) / float(profile.size() - 1)});
        }
    }
    const uint32_t ring = kSlices + 1;
    for (uint32_t row = 0; row + 1 < profile.size(); ++row) {
        for (uint32_t s = 0; s < uint32_t(kSlices); ++s) {
            // `b` is the next vertex around, and `c` and `d` lie above `a` and `b`. Row 1, slice 0
            // gives 25, 26, 50, 51. At a sphere's pole one triangle of the pair shrinks to almost
            // nothing.
            uint32_t a = row * ring + s, b = a + 1, c = a + ring, d = c + 1;
            for (uint32_t i : {a, b, d, a, d, c}) m.indices.push_back(i);
        }
    }
    return m;
}

// Rows of a half sphere of `r` centred at height `cy`, from angle `from` to `to`
// (radians from the south pole).
void SphereRows(std::vector<ProfileRow>& rows, float r, float cy, float from, float to,
                int stacks) {
    for (int i = 0; i <= stacks; ++i) {
        float t = from + (to - from) * float(i) / float(stacks);
        float nr = std::sin(t), ny = -std::cos(t);
        rows.push_back({r * nr, cy + r * ny, nr, ny});
    }
}

MeshData Sphere() {
    std::vector<ProfileRow> rows;
    SphereRows(rows, 0.5f, 0, 0, kPi, kStacks);
    return Revolve(rows);
}

MeshData Capsule() {
    std::vector<ProfileRow> rows;
    // Both halves include an equator row, at heights -0.5 and 0.5, and the strip that Revolve lays
    // between those rows is the straight side. The whole is 2 high and 1 wide.
    SphereRows(rows, 0.5f, -0.5f, 0, kPi / 2, kStacks / 2);
    SphereRows(rows, 0.5f, 0.5f, kPi / 2, kPi, kStacks / 2);
    return Revolve(rows);
}

void AddDisc(MeshData& m, float y, float ny) {
    uint32_t centre = uint32_t(m.vertices.size());
    m.vertices.push_back({{0, y, 0}, {0, ny, 0}, 0.5f, 0.5f});
    for (int s = 0; s <= kSlices; ++s) {
        float a = 2 * kPi * float(s) / kSlices;
        m.vertices.push_back({{0.5f * std::sin(a), y, 0.5f * std::cos(a)},
                              {0, ny, 0},
                              0.5f + 0.5f * std::sin(a),
                              0.5f + 0.5f * std::cos(a)});
    }
    for (uint32_t s = 0; s < uint32_t(kSlices); ++s) {
        uint32_t a = centre + 1 + s, b = a + 1;
        // Going from `a` to `b` is counter-clockwise seen from above, so a disc facing down swaps
        // them.
        if (ny > 0) {
            for (uint32_t i : {centre, a, b}) m.indices.push_back(i);
        } else {
            for (uint32_t i : {centre, b, a}) m.indices.push_back(i);
        }
    }
}

MeshData Cylinder() {
    MeshData m = Revolve({{0.5f, -1, 1, 0}, {0.5f, 1, 1, 0}});
    // The caps bring their own rims, because the side's normals point outwards and cannot serve a
    // flat end.
    AddDisc(m, 1, 1);
    AddDisc(m, -1, -1);
    return m;
}

MeshData Plane() {
    MeshData m;
    // z comes before x because z cross x points up; the other order would face down. Half extents
    // of 5 make it 10 x 10.
    AddQuad(m, {0, 0, 0}, {0, 0, 5}, {5, 0, 0}, {0, 1, 0});
    for (auto& v : m.vertices) v.u *= 10, v.v *= 10;  // one texture repeat per metre
    return m;
}

}  // namespace

std::optional<Primitive> PrimitiveFromName(std::string_view name) {
    if (name == "box") return Primitive::Box;
    if (name == "sphere") return Primitive::Sphere;
    if (name == "capsule") return Primitive::Capsule;
    if (name == "cylinder") return Primitive::Cylinder;
    if (name == "plane") return Primitive::Plane;
    return std::nullopt;
}

MeshData BuildPrimitive(Primitive kind) {
    switch (kind) {
        case Primitive::Box:
            return Box();
        case Primitive::Sphere:
            return Sphere();
        case Primitive::Capsule:
            return Capsule();
        case Primitive::Cylinder:
            return Cylinder();
        case Primitive::Plane:
            return Plane();
    }
    // Reached only by a value outside the enum, which gets an empty mesh.
    return {};
}

}  // namespace hs
