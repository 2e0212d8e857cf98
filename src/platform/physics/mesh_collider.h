#pragma once
// Static level geometry from a triangle mesh asset. Meshes are solid only:
// one marked as a trigger, or one under a Rigidbody, is reported in the log
// (a trigger mesh stays solid; one under a body takes no part).
#include "platform/physics/collider.h"
#include "platform/physics/collision_mesh.h"

namespace hs {

class MeshCollider : public Collider {
    HS_COMPONENT(MeshCollider)
public:
    const CollisionMesh* mesh = nullptr;

protected:
    ShapeFields shapeFields() const override { return {.asset = mesh}; }
    std::unique_ptr<btCollisionShape> MakeShape(const Vec3& scale) const override;
    bool solidOnly() const override { return true; }
};

}  // namespace hs
