#pragma once
// The player's tray chore: walking in takes the carrying pose; DelayTime
// later the tray is put down (DropTray, with the carrier playing DropAnim
// when it is set) or kept, the next goal and the
// chore's lists are switched, and the volume is removed. A second entry
// before then schedules a second end, which never runs: the first removes
// the volume.
#include "activities/tray_chore.h"

class PickTray : public TrayChore {
    HS_COMPONENT(PickTray)
public:
    hs::Ref<hs::Object> Next;
    hs::Ref<hs::Object> Character;  // the body that entered
    std::string DropAnim;           // a state of its Animator, "Serve" at a table

    void OnTriggerEnter(hs::Object& other) override;
    void EnableDisables();
};
