/*
 * Matches arrivals by object name and hands each to a timed routine.
 */
#include "world/person_sit.h"

#include "platform/core/scene_access.h"

HS_REGISTER(PersonSit, hs::Component) {
    c.field("name", &PersonSit::name);
    c.field("SitPosition", &PersonSit::SitPosition);
    c.field("anim", &PersonSit::anim);
    c.field("Player", &PersonSit::Player);
    c.op("BethoG", &PersonSit::BethoG);
}

void PersonSit::OnTriggerEnter(hs::Object& other) {
    if (other.name != name) return;
    // BethoG takes no argument and reads Player after each wait, so Player has to be set here.
    Player = &other;
    StartRoutine(BethoG());
}

hs::Routine PersonSit::BethoG() {
    co_await hs::Wait(1);
    Player->SetRotation(SitPosition->rotation());
    co_await hs::Wait(1);
    hs::AnimatorOf(*Player).Play(anim);
}
