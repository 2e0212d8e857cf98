/*
 * Passes the player's arrival on to PizzaMaking and ignores other bodies, which leave the volume
 * in place for the player.
 */
#include "activities/goto_chef.h"

#include "activities/activity_steps.h"
#include "platform/core/tags.h"

using namespace hs;

HS_REGISTER(GotoChef, Component) {
    c.field("PM", &GotoChef::PM);
    c.field("Next", &GotoChef::Next);
}

void GotoChef::OnTriggerEnter(Object& other) {
    if (other.tag() != tags::kPlayer) return;
    PM->ShuruKroPizza();
    if (Next) Next->SetActive(true);
    DestroyOwnObject(*this);
}
