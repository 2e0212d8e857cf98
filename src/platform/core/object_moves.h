#pragma once
// Moves that cameras, rigs and turning controls share: facing a point, moving
// along an object's own axes, turning about its own up and circling a point.
#include "platform/core/math.h"

namespace hs {

class Object;

// Turns `o` so that its forward axis points at `point`, keeping world up as
// its up as near as it can be. A point on top of the object leaves it as it is.
void FacePoint(Object& o, const Vec3& point);

// Moves `o` by `distance` along `localDirection`, given in its own axes (so a
// move to the right follows the object's current turn).
void MoveInOwnAxes(Object& o, const Vec3& localDirection, float distance = 1);

// Turns `o` about its own up axis; a positive angle turns it right.
void TurnAboutOwnUp(Object& o, float degrees);

// Circles `o` about the world up axis through `pivot` by `degrees`: both its
// position and its rotation turn, so an object facing the pivot still does.
// A positive angle turns forward towards right, seen from above.
void OrbitAboutWorldUp(Object& o, const Vec3& pivot, float degrees);

}  // namespace hs
