/*
 * Lets one named character take or put down a tray, then sends it on its way.
 */
#include "activities/other_pick_tray.h"

#include "activities/walker_steps.h"
#include "platform/core/log.h"

using namespace hs;

HS_REGISTER(OtherPickTray, TrayChore) {
    c.field("NextDestination", &OtherPickTray::NextDestination);
    c.field("CharacterName", &OtherPickTray::CharacterName);
    c.field("Player", &OtherPickTray::Player);
    c.op("Process", &OtherPickTray::Process);
}

void OtherPickTray::OnTriggerEnter(Object& other) {
    // Matched by object name rather than tag, so CharacterName must equal it exactly.
    if (other.name != CharacterName) return;
    Player = &other;
    StartRoutine(Process());
}

Routine OtherPickTray::Process() {
    co_await Wait(1);
    if (!DropTray) {
        LogLine("?");
        SetCarryingPose(*Player, true);
    } else {
        SetCarryingPose(*Player, false);
    }
    Enables();
    Disables();
    co_await Wait(1);
    // Without a next destination the character gets no new order here.
    if (NextDestination) SendWalker(*Player, *NextDestination);
}
