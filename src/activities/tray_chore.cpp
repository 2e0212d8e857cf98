/*
 * Supplies the steps the tray chores build on; DelayTime and DropTray are only registered here,
 * and acting on them is left to the derived classes.
 */
#include "activities/tray_chore.h"

#include "activities/activity_steps.h"
#include "platform/anim/animator.h"
#include "platform/core/scene_access.h"

using namespace hs;

HS_REGISTER(TrayChore, Component) {
    c.field("EnableObjects", &TrayChore::EnableObjects);
    c.field("DisableObjects", &TrayChore::DisableObjects);
    c.field("DelayTime", &TrayChore::DelayTime);
    c.field("DropTray", &TrayChore::DropTray);
    c.op("Enables", &TrayChore::Enables);
    c.op("Disables", &TrayChore::Disables);
}

void SetCarryingPose(const Object& character, bool carrying) {
    AnimatorOf(character).SetBool("tray", carrying);
}

// PickTray calls this before Disables, so an object in both lists ends up inactive.
void TrayChore::Enables() { SetEachActive(EnableObjects, true); }
void TrayChore::Disables() { SetEachActive(DisableObjects, false); }
