/*
 * Sorts the bodies entering the spot by tag: one kind plays a jump state, while the player gets a
 * timed prompt.
 */
#include "activities/jumper.h"

#include "activities/activity_steps.h"
#include "platform/anim/animator.h"
#include "platform/core/log.h"
#include "platform/core/scene_access.h"
#include "platform/core/tags.h"

using namespace hs;

HS_REGISTER(Jumper, Component) {
    c.field("JumpText", &Jumper::JumpText);
    c.op("textOff", &Jumper::textOff);
}

void Jumper::OnTriggerEnter(Object& other) {
    if (other.tag() == tags::kOtherPlayers) {
        LogLine("{}", other.name);
        AnimatorOf(other).Play("jump_start");
    }
    if (other.tag() == tags::kPlayer) {
        JumpText->SetActive(true);
        // Entries at 0 s and 1.5 s queue calls for 2 s and 3.5 s; the first hides the prompt.
        Invoke(&Jumper::textOff, 2);
    }
}

void Jumper::textOff() { JumpText->SetActive(false); }
