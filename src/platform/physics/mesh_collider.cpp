/*
 * Turns a mesh asset into a Bullet triangle shape, with the object's scale worked into the
 * vertices.
 */
#include "platform/physics/mesh_collider.h"

#include <btBulletCollisionCommon.h>

#include "platform/core/log.h"
#include "platform/core/object.h"
#include "platform/physics/bullet_convert.h"

namespace hs {

HS_REGISTER(MeshCollider, Collider) { c.field("mesh", &MeshCollider::mesh); }

namespace {

// A mesh shape that owns the triangles it was built from.
class OwnedMeshShape : public btBvhTriangleMeshShape {
public:
    // The base class keeps the bare pointer, so the triangles must live as long as the shape. The
    // base is built before triangles_ takes them over, and the move leaves their address
    // unchanged.
    explicit OwnedMeshShape(std::unique_ptr<btTriangleMesh> triangles)
        : btBvhTriangleMeshShape(triangles.get(), true), triangles_(std::move(triangles)) {}

private:
    std::unique_ptr<btTriangleMesh> triangles_;
};

}  // namespace

std::unique_ptr<btCollisionShape> MeshCollider::MakeShape(const Vec3& scale) const {
    // An empty shape still gives the caller something to put on its collision object.
    if (!mesh) {
        LogLine("MeshCollider on {} has no mesh", object().Path());
        return std::make_unique<btEmptyShape>();
    }
    auto triangles = std::make_unique<btTriangleMesh>();
    for (auto& t : mesh->triangles)
        triangles->addTriangle(ToBt(scale * mesh->vertices[t[0]]),
                               ToBt(scale * mesh->vertices[t[1]]),
                               ToBt(scale * mesh->vertices[t[2]]));
    return std::make_unique<OwnedMeshShape>(std::move(triangles));
}

}  // namespace hs
