/*
 * Offers the get-in button while the player is in the zone.
 */
#include "vehicles/sit_player.h"

#include "level/game_manager.h"
#include "platform/core/engine.h"
#include "platform/core/tags.h"

HS_REGISTER(SitPlayer, hs::Component) { c.field("GM", &SitPlayer::GM); }

void SitPlayer::Start() { GM = GameManager::Find(engine().world()); }

// Setting it on every step brings the button back even if something else hid it while the player
// stood here.
void SitPlayer::OnTriggerStay(hs::Object& other) {
    if (other.tag() == tags::kPlayer) GM->CarInButton->SetActive(true);
}

void SitPlayer::OnTriggerExit(hs::Object& other) {
    if (other.tag() == tags::kPlayer) GM->CarInButton->SetActive(false);
}
