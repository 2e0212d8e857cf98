/*
 * Faces Target first, then slides along the right axis that this turn gives.
 */
#include "player/look_me.h"

#include "platform/core/object_moves.h"

HS_REGISTER(LookMe, hs::Component) { c.field("Target", &LookMe::Target); }

void LookMe::Update() {
    hs::FacePoint(object(), Target->position());
    hs::MoveInOwnAxes(object(), hs::Vec3(1, 0, 0) * time().deltaTime());
}
