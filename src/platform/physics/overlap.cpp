#include "platform/physics/overlap.h"

#include <BulletCollision/CollisionShapes/btBoxShape.h>
#include <BulletCollision/CollisionShapes/btCompoundShape.h>
#include <BulletCollision/CollisionShapes/btConcaveShape.h>
#include <BulletCollision/CollisionShapes/btSphereShape.h>
#include <BulletCollision/CollisionShapes/btTriangleCallback.h>
#include <BulletCollision/CollisionShapes/btTriangleShape.h>
#include <BulletCollision/NarrowPhaseCollision/btGjkEpa2.h>

namespace hs {

namespace {

// GJK works on the shapes' cores (without their margins), so two shapes
// overlap when their cores are closer than the two margins together.
bool ConvexOverlap(const btConvexShape& a, const btTransform& ta, const btConvexShape& b,
                   const btTransform& tb) {
    btVector3 guess = tb.getOrigin() - ta.getOrigin();
    if (guess.fuzzyZero()) guess.setValue(1, 0, 0);
    btGjkEpaSolver2::sResults r;
    // Not separated: the cores overlap, or GJK gave up on shapes that barely touch.
    if (!btGjkEpaSolver2::Distance(&a, ta, &b, tb, guess, r)) return true;
    return r.distance < a.getMargin() + b.getMargin();
}

// Balls in box volumes and in each other are the common trigger pairs; these
// exact tests are several times cheaper than GJK.
bool SphereOverlap(const btSphereShape& a, const btTransform& ta, const btCollisionShape& b,
                   const btTransform& tb, bool& overlap) {
    const btScalar r = a.getRadius();
    if (b.getShapeType() == SPHERE_SHAPE_PROXYTYPE) {
        btScalar reach = r + static_cast<const btSphereShape&>(b).getRadius();
        overlap = (ta.getOrigin() - tb.getOrigin()).length2() < reach * reach;
        return true;
    }
    if (b.getShapeType() != BOX_SHAPE_PROXYTYPE) return false;
    btVector3 c = tb.invXform(ta.getOrigin());  // the centre in the box's space
    btVector3 h = static_cast<const btBoxShape&>(b).getHalfExtentsWithMargin();
    btVector3 nearest(btClamped(c.x(), -h.x(), h.x()), btClamped(c.y(), -h.y(), h.y()),
                      btClamped(c.z(), -h.z(), h.z()));
    overlap = (c - nearest).length2() < r * r;
    return true;
}

struct TriangleOverlap : btTriangleCallback {
    TriangleOverlap(const btConvexShape& c, const btTransform& ct, const btTransform& mt)
        : convex(c), convexTransform(ct), meshTransform(mt) {}
    void processTriangle(btVector3* corners, int, int) override {
        if (hit) return;
        btTriangleShape triangle(corners[0], corners[1], corners[2]);
        triangle.setMargin(0);
        hit = ConvexOverlap(convex, convexTransform, triangle, meshTransform);
    }
    const btConvexShape& convex;
    const btTransform& convexTransform;
    const btTransform& meshTransform;
    bool hit = false;
};

}  // namespace

bool ShapesOverlap(const btCollisionShape& a, const btTransform& ta, const btCollisionShape& b,
                   const btTransform& tb) {
    if (a.isCompound()) {
        auto& compound = static_cast<const btCompoundShape&>(a);
        for (int i = 0; i < compound.getNumChildShapes(); ++i)
            if (ShapesOverlap(*compound.getChildShape(i), ta * compound.getChildTransform(i), b,
                              tb))
                return true;
        return false;
    }
    if (b.isCompound()) return ShapesOverlap(b, tb, a, ta);
    if (a.isConcave()) return !b.isConcave() && ShapesOverlap(b, tb, a, ta);

    bool overlap = false;
    if (a.getShapeType() == SPHERE_SHAPE_PROXYTYPE &&
        SphereOverlap(static_cast<const btSphereShape&>(a), ta, b, tb, overlap))
        return overlap;
    if (b.getShapeType() == SPHERE_SHAPE_PROXYTYPE &&
        SphereOverlap(static_cast<const btSphereShape&>(b), tb, a, ta, overlap))
        return overlap;
    auto& convex = static_cast<const btConvexShape&>(a);
    if (!b.isConcave()) return ConvexOverlap(convex, ta, static_cast<const btConvexShape&>(b), tb);
    // The mesh's triangles within the convex shape's bounds, found in the mesh's own space.
    btVector3 lo, hi;
    convex.getAabb(tb.inverse() * ta, lo, hi);
    TriangleOverlap callback(convex, ta, tb);
    static_cast<const btConcaveShape&>(b).processAllTriangles(&callback, lo, hi);
    return callback.hit;
}

}  // namespace hs
