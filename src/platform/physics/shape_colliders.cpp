/*
 * Builds the Bullet shapes of the box, sphere and capsule colliders, with the object's scale
 * already worked into their dimensions. Magnitudes are used throughout, so a mirrored scale or a
 * negative size gives the same shape as its positive twin.
 */
#include "platform/physics/shape_colliders.h"

#include <btBulletCollisionCommon.h>

#include <algorithm>
#include <cmath>

#include "platform/physics/bullet_convert.h"

namespace hs {

HS_REGISTER(BoxCollider, Collider) { c.field("size", &BoxCollider::size); }

HS_REGISTER(SphereCollider, Collider) { c.field("radius", &SphereCollider::radius); }

HS_REGISTER(CapsuleCollider, Collider) {
    c.field("radius", &CapsuleCollider::radius);
    c.field("height", &CapsuleCollider::height);
    c.field("direction", &CapsuleCollider::direction);
}

std::unique_ptr<btCollisionShape> BoxCollider::MakeShape(const Vec3& scale) const {
    // Bullet's box takes half extents, measured from the centre.
    return std::make_unique<btBoxShape>(ToBt(glm::abs(size * scale) * 0.5f));
}

std::unique_ptr<btCollisionShape> SphereCollider::MakeShape(const Vec3& scale) const {
    Vec3 s = glm::abs(scale);
    return std::make_unique<btSphereShape>(std::abs(radius) * std::max({s.x, s.y, s.z}));
}

std::unique_ptr<btCollisionShape> CapsuleCollider::MakeShape(const Vec3& scale) const {
    // Clamping keeps the index into the scale in range: a direction of 7 acts as 2.
    int axis = std::clamp(int(direction), 0, 2);
    Vec3 s = glm::abs(scale);
    float across = std::max(s[(axis + 1) % 3], s[(axis + 2) % 3]);
    float r = std::abs(radius) * across;
    // With radius 0.5, height 2, direction 1 and scale (1, 2, 3), r is 1.5 and this is 4 - 3 = 1.
    float body =
        std::max(0.0f, std::abs(height) * s[axis] - 2 * r);  // the straight part between the caps
    switch (axis) {
        case 0:
            return std::make_unique<btCapsuleShapeX>(r, body);
        case 2:
            return std::make_unique<btCapsuleShapeZ>(r, body);
        default:
            return std::make_unique<btCapsuleShape>(r, body);
    }
}

}  // namespace hs
