#pragma once
// Steps that many activities share: reaching the physics body, walker and
// trigger volume that the scene must provide. Each throws MissingReference
// when the scene lacks what it needs, which costs only that handler.
#include "platform/core/object.h"

namespace hs {
class Component;
class Rigidbody;
}  // namespace hs
class NavMeshTest;

// The physics body on `o` itself.
hs::Rigidbody& BodyOf(const hs::Object& o);
// The walking companion on `o` itself.
NavMeshTest& WalkerOf(const hs::Object& o);
// The first child of `o`.
hs::Object& FirstChildOf(const hs::Object& o);
// Switches off the box collider on the component's own object: the volume
// stops reporting, so it fires no more.
void OwnVolumeOff(const hs::Component& c);
// Destroys the component's own object at the end of the frame.
void DestroyOwnObject(const hs::Component& c);
