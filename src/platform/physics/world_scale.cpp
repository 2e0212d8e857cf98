#include "platform/physics/world_scale.h"

#include "platform/core/object.h"

namespace hs {

Vec3 WorldScale(const Object& o) {
    Vec3 s(1);
    for (const Object* p = &o; p; p = p->parent()) s *= p->localScale();
    return s;
}

const Vec3& WatchedScale::Of(const Object& o) const {
    if (o.moveCount() != moves_) {
        moves_ = o.moveCount();
        o.position();  // a reading clears the stale mark, so the next move changes the count
        scale_ = WorldScale(o);
    }
    return scale_;
}

}  // namespace hs
