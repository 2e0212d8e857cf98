#pragma once
// An engine advanced one physics step per frame, with helpers that build
// physics objects in code. Objects are built inactive and switched on when
// complete, since colliders and bodies read their fields when switched on.
#include <functional>
#include <string>
#include <vector>

#include "../platform/engine_fixture.h"
#include "platform/physics/physics_world.h"
#include "platform/physics/rigidbody.h"
#include "platform/physics/shape_colliders.h"

namespace hs::testing {

class PhysicsFixture : public EngineFixture {
public:
    // One frame of exactly one fixed step.
    void Steps(int n) { Frames(n, Time::kFixedStep); }
    PhysicsWorld& physics() { return engine().service<PhysicsWorld>(); }

    Object* Build(const std::string& name, const Vec3& position,
                  const std::function<void(Object&)>& fill, Object* parent = nullptr) {
        Object* o = world().CreateObject(name, parent);
        o->SetActive(false);
        o->SetPosition(position);
        fill(*o);
        o->SetActive(true);
        return o;
    }
    static BoxCollider* AddBox(Object& o, const Vec3& size, bool trigger = false) {
        auto* box = o.AddComponent<BoxCollider>();
        box->size = size;
        box->isTrigger = trigger;
        return box;
    }
    static Rigidbody* AddBody(Object& o, bool gravity = true) {
        auto* rb = o.AddComponent<Rigidbody>();
        rb->useGravity = gravity;
        return rb;
    }
    // A static floor whose top is at y = 0.
    Object* Floor(const Vec3& size = {40, 1, 40}) {
        return Build("Floor", {0, -size.y / 2, 0}, [&](Object& o) { AddBox(o, size); });
    }
    // A dynamic ball of radius 0.5.
    Object* Ball(const std::string& name, const Vec3& position, bool gravity = true) {
        return Build(name, position, [&](Object& o) {
            o.AddComponent<SphereCollider>();
            AddBody(o, gravity);
        });
    }
    Object* Zone(const std::string& name, const Vec3& position, const Vec3& size) {
        return Build(name, position, [&](Object& o) { AddBox(o, size, true); });
    }
};

}  // namespace hs::testing
