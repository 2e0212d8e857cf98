/*
 * Drives the leaf's "open" flag from who is in the volume, with the lock applying to the player
 * alone.
 */
#include "world/main_door.h"

#include "level/game_manager.h"
#include "platform/core/tags.h"
#include "platform/core/world.h"

HS_REGISTER(MainDoor, hs::Component) {
    c.field("HouseDoor", &MainDoor::HouseDoor);
    c.field("UnLocked", &MainDoor::UnLocked);
    c.field("GM", &MainDoor::GM);
}

void MainDoor::Start() {
    GM = GameManager::Find(object().world());
    open_ = hs::AnimatorFlag(hs::AnimatorOf(*HouseDoor), "open");
}

void MainDoor::OnTriggerStay(hs::Object& other) {
    if (other.tag() == tags::kPlayer) {
        if (UnLocked)
            open_.Set(true);
        else
            GM->DoorLockedPanel->SetActive(true);
    }
    if (other.tag() == tags::kOtherPlayers) open_.Set(true);
}

void MainDoor::OnTriggerExit(hs::Object& other) {
    // A locked door was not opened by the player's standing here, so his leaving must not shut it
    // on another character who is holding it open.
    if (other.tag() == tags::kPlayer && UnLocked) open_.Set(false);
    if (other.tag() == tags::kOtherPlayers) open_.Set(false);
}
