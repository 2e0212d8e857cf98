/*
 * Splits the chore into the entry, which stores the carrier and sets the pose, and a delayed end,
 * which reads the stored carrier, switches the inherited lists and removes the volume.
 */
#include "activities/pick_tray.h"

#include "activities/activity_steps.h"
#include "platform/core/scene_access.h"
#include "platform/core/tags.h"

using namespace hs;

HS_REGISTER(PickTray, TrayChore) {
    c.field("Next", &PickTray::Next);
    c.field("Character", &PickTray::Character);
    c.field("DropAnim", &PickTray::DropAnim);
    c.op("EnableDisables", &PickTray::EnableDisables);
}

void PickTray::OnTriggerEnter(Object& other) {
    if (other.tag() != tags::kPlayer) return;
    // EnableDisables takes no argument, so the carrier has to be stored before the call is
    // scheduled.
    Character = &other;
    SetCarryingPose(other, true);
    Invoke(&PickTray::EnableDisables, DelayTime);
}

void PickTray::EnableDisables() {
    if (DropTray) {
        SetCarryingPose(*Character, false);
        if (!DropAnim.empty()) AnimatorOf(*Character).Play(DropAnim);
    }
    Next->SetActive(true);
    Enables();
    Disables();
    DestroyOwnObject(*this);
}
