#pragma once
// A kitchen task, on foot or from the car: the player walking in starts the
// task (its marker goes, the level's dialogue may start, the player may play
// the task's animation with the joystick hidden), and after waitTime the
// task's objects are switched. A task from the car then holds the car for
// 2 s with the driving controls hidden. The volume stays: every entry runs
// the task again.
#include <string>
#include <vector>

#include "platform/core/registry.h"
#include "world/reference.h"

class GameManager;

class KitchenTask : public hs::Component {
    HS_COMPONENT(KitchenTask)
public:
    hs::Ref<GameManager> GM;
    hs::Ref<Reference> Ref;  // carries the dialogue box; looked up when the scene starts
    std::vector<hs::Ref<hs::Object>> EnableObjects;
    std::vector<hs::Ref<hs::Object>> DisableObject;
    bool Dialogue = false;  // entering starts the level's dialogue
    std::string TaskAnim;   // optional: the state the entering body plays
    bool OnCar = false;     // done from the car
    float waitTime = 0;     // seconds

    void Start() override;
    void OnTriggerEnter(hs::Object& other) override;
    hs::Routine WaitforTask();
    void RideAgain();
    void Enable();
    void Disable();
};
