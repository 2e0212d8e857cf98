#pragma once
// Camera moves shared by the cut-scene cameras and the outcome camera: facing
// a point, moving along the object's own axes, and circling a point.
#include "platform/core/object.h"

// Turns `o` so that its forward axis points at `point`, keeping world up as
// its up as near as it can be. A point on top of the object leaves it as it is.
void FacePoint(hs::Object& o, const hs::Vec3& point);

// Moves `o` by `distance` along `localDirection`, given in its own axes
// (so a move to the right follows the object's current turn).
void MoveInOwnAxes(hs::Object& o, const hs::Vec3& localDirection, float distance);

// Circles `o` about the world up axis through `pivot` by `degrees`: both its
// position and its rotation turn, so an object facing the pivot still does.
// A positive angle turns forward towards right, seen from above.
void OrbitAboutWorldUp(hs::Object& o, const hs::Vec3& pivot, float degrees);
