/*
 * Small transform steps that read an object's position or rotation and write back a new one,
 * keeping no state.
 */
#include "player/rig_moves.h"

#include <glm/geometric.hpp>

namespace rig {

void Face(hs::Object& o, const hs::Object& target) {
    const hs::Vec3 towards = target.position() - o.position();
    // A direction of almost no length cannot define a rotation.
    if (glm::length(towards) < 1e-6f) return;
    o.SetRotation(hs::QuatLookRotation(towards));
}

void MoveInOwnAxes(hs::Object& o, const hs::Vec3& offset) {
    o.SetPosition(o.position() + o.TransformDirection(offset));
}

void TurnAboutOwnUp(hs::Object& o, float degrees) {
    // Multiplying on the right applies the turn in the object's own axes.
    o.SetRotation(o.rotation() * hs::QuatAngleAxis(degrees, hs::Vec3(0, 1, 0)));
}

}  // namespace rig
