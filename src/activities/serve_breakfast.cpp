/*
 * Completes the whole chore within the one trigger call, without a wait or a delayed call, ending
 * with the removal of its own object.
 */
#include "activities/serve_breakfast.h"

#include "activities/activity_steps.h"
#include "activities/tray_chore.h"
#include "platform/core/scene_access.h"
#include "platform/core/tags.h"

using namespace hs;

HS_REGISTER(ServeBreakfast, Component) {
    c.field("Player", &ServeBreakfast::Player);
    c.field("anim", &ServeBreakfast::anim);
    c.field("destination", &ServeBreakfast::destination);
    c.field("EnableTray", &ServeBreakfast::EnableTray);
    c.field("DisbaleTray", &ServeBreakfast::DisbaleTray);
    c.field("ItemOff", &ServeBreakfast::ItemOff);
    c.field("Next", &ServeBreakfast::Next);
}

void ServeBreakfast::OnTriggerEnter(Object& other) {
    if (other.tag() != tags::kPlayer) return;
    Player = &other;
    SetCarryingPose(other, true);
    // An empty name leaves the player with the carrying pose alone.
    if (!anim.empty()) AnimatorOf(other).Play(anim);
    // Unlike anim, the four objects switched from here on are used without a test, so each must be
    // set in the scene.
    EnableTray->SetActive(true);
    DisbaleTray->SetActive(false);
    ItemOff->SetActive(false);
    Next->SetActive(true);
    DestroyOwnObject(*this);
}
