#pragma once
// An object's scale in the world, as the physics shapes are built at it.
#include <cstdint>

#include "platform/core/math.h"

namespace hs {

class Object;

// The product of the local scales from the object up to its root.
Vec3 WorldScale(const Object& o);

// WorldScale of one object, worked out again only after the object or one
// above it moved: the physics step asks every member for it.
class WatchedScale {
public:
    const Vec3& Of(const Object& o) const;

private:
    mutable uint32_t moves_ = UINT32_MAX;  // the object's move count when last worked out
    mutable Vec3 scale_{1, 1, 1};
};

}  // namespace hs
