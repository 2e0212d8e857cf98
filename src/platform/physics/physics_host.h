#pragma once
// Keeps an engine's physics world alive exactly as long as the engine's
// objects: a component on an object that the World owns but that is never
// part of the scene (no lifecycle step runs on it, no search finds it). The
// World destroys it with the other objects, so the physics world goes with
// the bodies it holds, and no frame runs after that.
#include <memory>

#include "platform/core/component.h"
#include "platform/core/registry.h"
#include "platform/physics/physics_world.h"

namespace hs {

class PhysicsHost : public Component {
    HS_COMPONENT(PhysicsHost)
public:
    std::unique_ptr<PhysicsWorld> physics;
};

}  // namespace hs
