/*
 * Each frame turns the object toward Target first and moves it second, so the sideways drift
 * follows the new facing and curves around Target.
 */
#include "story/cut_scene1.h"

#include "platform/core/object_moves.h"
#include "platform/core/time.h"

HS_REGISTER(CutScene1, hs::Component) {
    c.field("Target", &CutScene1::Target);
    c.field("val", &CutScene1::val);
}

void CutScene1::Update() {
    float dt = time().deltaTime();
    hs::FacePoint(object(), Target->position());
    hs::MoveInOwnAxes(object(), hs::Vec3(1, 0, 0), dt * 2);
    hs::MoveInOwnAxes(object(), hs::Vec3(0, 1, 0), dt * val);
    val -= 0.5f * dt;
}
