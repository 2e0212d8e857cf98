/*
 * Each catch volume halts its own runner, adds to the shared count and then removes itself, so one
 * volume cannot count twice.
 */
#include "activities/catch_and_win.h"

#include "activities/activity_steps.h"
#include "activities/walker_steps.h"
#include "level/game_manager.h"
#include "platform/anim/animator.h"
#include "platform/core/class_wide.h"
#include "platform/core/scene_access.h"
#include "platform/core/tags.h"

using namespace hs;

HS_CLASS_WIDE(CatchAndWin, Counter);
HS_REGISTER(CatchAndWin, Component) {
    c.field("MyPlayer", &CatchAndWin::MyPlayer);
    c.field("GM", &CatchAndWin::GM);
}

// Every volume zeroes the shared count, so they must all have started before the first catch.
void CatchAndWin::Start() { Counter = 0; }

void CatchAndWin::OnTriggerEnter(Object& other) {
    if (other.tag() != tags::kPlayer) return;
    AnimatorOf(*MyPlayer).SetBool("run", false);
    StopWalker(*MyPlayer);
    ++Counter;
    if (Counter == kRunners) GM->LevelComplete();
    DestroyOwnObject(*this);
}
