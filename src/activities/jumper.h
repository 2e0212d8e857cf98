#pragma once
// A jump spot: other characters running into it jump; the player gets the
// jump prompt for 2 s (a second entry meanwhile does not lengthen it).
#include "platform/core/registry.h"

class Jumper : public hs::Component {
    HS_COMPONENT(Jumper)
public:
    hs::Ref<hs::Object> JumpText;  // the jump prompt

    void OnTriggerEnter(hs::Object& other) override;
    void textOff();
};
