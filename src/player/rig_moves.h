#pragma once
// Moves shared by the turning control and the camera rigs.
#include "platform/core/object.h"

namespace rig {

// Turns `o` so that its forward axis points at `target`'s position, with
// world up kept as its up as near as it can be; a target on top of the
// object leaves it as it is.
void Face(hs::Object& o, const hs::Object& target);

// Moves `o` by `offset` given in its own axes (so it follows its turn).
void MoveInOwnAxes(hs::Object& o, const hs::Vec3& offset);

// Turns `o` about its own up axis; a positive angle turns it right.
void TurnAboutOwnUp(hs::Object& o, float degrees);

}  // namespace rig
