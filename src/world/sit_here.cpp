/*
 * Seats the player on arrival: places the body, hides the controls, then either swaps two figures
 * or plays an animation.
 */
#include "world/sit_here.h"

#include "level/game_manager.h"
#include "platform/core/scene_access.h"
#include "platform/core/tags.h"
#include "platform/core/world.h"

HS_REGISTER(SitHere, hs::Component) {
    c.field("anim", &SitHere::anim);
    c.field("GM", &SitHere::GM);
    c.field("offObj", &SitHere::offObj);
    c.field("onObj", &SitHere::onObj);
}

void SitHere::Start() { GM = GameManager::Find(object().world()); }

void SitHere::OnTriggerEnter(hs::Object& other) {
    if (other.tag() != tags::kPlayer) return;
    other.SetPosition(object().position());
    other.SetRotation(object().rotation());
    GM->Controls->SetActive(false);
    // Both references are needed for the swap; with only one set, neither object is touched and
    // the animation plays.
    if (offObj && onObj) {
        offObj->SetActive(false);
        onObj->SetActive(true);
        return;
    }
    hs::AnimatorOf(other).Play(anim);
}
