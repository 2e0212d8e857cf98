/*
 * Finds scene parts for activity handlers and returns them as references, so a missing one
 * surfaces as an exception instead of a null for callers to check.
 */
#include "activities/activity_steps.h"

#include "platform/anim/animator.h"
#include "platform/core/scene_access.h"
#include "platform/core/world.h"
#include "platform/physics/rigidbody.h"
#include "platform/physics/shape_colliders.h"
#include "world/nav_mesh_test.h"

hs::Rigidbody& BodyOf(const hs::Object& o) { return hs::Require<hs::Rigidbody>(o); }

NavMeshTest& WalkerOf(const hs::Object& o) { return hs::Require<NavMeshTest>(o); }

hs::Object& FirstChildOf(const hs::Object& o) {
    // A null first child becomes an exception naming the object's path.
    if (hs::Object* child = o.Child(0)) return *child;
    throw hs::MissingReference(o.Path() + " has no child");
}

void OwnVolumeOff(const hs::Component& c) {
    hs::Require<hs::BoxCollider>(c.object()).SetEnabled(false);
}

void DestroyOwnObject(const hs::Component& c) { c.object().world().Destroy(&c.object()); }
