#pragma once
// A seat for one named character: when the body whose object is named `name`
// arrives (any tag), BethoG turns it after 1 s to face SitPosition's way and
// after another second plays its seated state `anim`, where it stands. Each arrival
// runs its own sequence.
#include <string>

#include "platform/core/registry.h"

class PersonSit : public hs::Component {
    HS_COMPONENT(PersonSit)
public:
    std::string name;
    hs::Ref<hs::Object> SitPosition;
    std::string anim = "Sit";    // "Typing" for one who sits down to work
    hs::Ref<hs::Object> Player;  // the character that arrived

    void OnTriggerEnter(hs::Object& other) override;
    hs::Routine BethoG();
};
