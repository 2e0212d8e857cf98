#pragma once
// The primitive colliders. Sizes are in the object's axes and grow with its
// scale; a sphere takes the largest scale, a capsule's radius the larger of
// the two scales across it.
#include "platform/physics/collider.h"

namespace hs {

class BoxCollider : public Collider {
    HS_COMPONENT(BoxCollider)
public:
    Vec3 size{1, 1, 1};

protected:
    ShapeFields shapeFields() const override { return {.size = size}; }
    std::unique_ptr<btCollisionShape> MakeShape(const Vec3& scale) const override;
};

class SphereCollider : public Collider {
    HS_COMPONENT(SphereCollider)
public:
    float radius = 0.5f;

protected:
    ShapeFields shapeFields() const override { return {.radius = radius}; }
    std::unique_ptr<btCollisionShape> MakeShape(const Vec3& scale) const override;
};

class CapsuleCollider : public Collider {
    HS_COMPONENT(CapsuleCollider)
public:
    float radius = 0.5f;
    float height = 2;       // end to end, caps included
    int32_t direction = 1;  // the axis it lies along: 0 x, 1 y, 2 z

protected:
    ShapeFields shapeFields() const override {
        return {.radius = radius, .height = height, .axis = direction};
    }
    std::unique_ptr<btCollisionShape> MakeShape(const Vec3& scale) const override;
};

}  // namespace hs
