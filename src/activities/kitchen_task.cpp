/*
 * Runs a task in two halves around a wait. OnTriggerEnter does what shows at once, and
 * WaitforTask, after waitTime, takes the car or the on-foot branch and then switches the task's
 * objects. The drag and the joystick are reached through GM, so Start must have found it before
 * the first entry.
 */
#include "activities/kitchen_task.h"

#include "activities/activity_steps.h"
#include "activities/car_braking.h"
#include "level/game_manager.h"
#include "platform/anim/animator.h"
#include "platform/core/scene_access.h"
#include "platform/core/tags.h"
#include "platform/core/world.h"
#include "platform/ui/canvas.h"
#include "story/chat_box.h"

using namespace hs;

HS_REGISTER(KitchenTask, Component) {
    c.field("GM", &KitchenTask::GM);
    c.field("Ref", &KitchenTask::Ref);
    c.field("EnableObjects", &KitchenTask::EnableObjects);
    c.field("DisableObject", &KitchenTask::DisableObject);
    c.field("Dialogue", &KitchenTask::Dialogue);
    c.field("TaskAnim", &KitchenTask::TaskAnim);
    c.field("OnCar", &KitchenTask::OnCar);
    c.field("waitTime", &KitchenTask::waitTime);
    c.op("WaitforTask", &KitchenTask::WaitforTask);
    c.op("RideAgain", &KitchenTask::RideAgain);
    c.op("Enable", &KitchenTask::Enable);
    c.op("Disable", &KitchenTask::Disable);
}

void KitchenTask::Start() {
    GM = GameManager::Find(object().world());
    Ref = object().world().FindObjectOfType<Reference>();
}

void KitchenTask::OnTriggerEnter(Object& other) {
    if (other.tag() != tags::kPlayer) return;
    StartRoutine(WaitforTask());
    // The marker is the volume's first child: switching it off takes it off the map.
    FirstChildOf(object()).SetActive(false);
    // Ref is used only for tasks with Dialogue set, and its object must then carry a ChatBox.
    if (Dialogue) Require<ChatBox>(Ref->object()).LevelStatements();
    // An empty TaskAnim leaves both the animation and the joystick alone.
    if (!TaskAnim.empty()) {
        AnimatorOf(other).Play(TaskAnim);
        GM->Joystick->SetActive(false);
    }
}

Routine KitchenTask::WaitforTask() {
    co_await Wait(waitTime);
    if (OnCar) {
        SetDrag(*GM->Car, kCarTaskDrag);
        GM->CarControlsCanvas->SetEnabled(false);
        // The release is a separate delayed call, so the objects below are switched while the car
        // is still held.
        Invoke(&KitchenTask::RideAgain, 2);
    } else if (!Dialogue) {
        // On foot and without dialogue, this gives back the joystick that a task animation hid on
        // entry.
        GM->Joystick->SetActive(true);
    }
    // Enabling comes first, so an object in both lists ends up switched off.
    Enable();
    Disable();
}

void KitchenTask::RideAgain() { SetDrag(*GM->Car, kRollingDrag); }

void KitchenTask::Enable() { SetEachActive(EnableObjects, true); }
void KitchenTask::Disable() { SetEachActive(DisableObject, false); }
