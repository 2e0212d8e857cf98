#include "player/look_me.h"

#include "player/rig_moves.h"

HS_REGISTER(LookMe, hs::Component) { c.field("Target", &LookMe::Target); }

void LookMe::Update() {
    rig::Face(object(), *Target);
    rig::MoveInOwnAxes(object(), hs::Vec3(1, 0, 0) * time().deltaTime());
}
