#pragma once
// Bath time: the player walking in hides this chore's marker and the
// objects in the way; after an eye-blink "Bath Time..." they come back and
// the next chore's marker shows, and the volume is removed. The volume keeps
// its collider meanwhile, so a second entry starts a second sequence, which
// stops when the first removes the volume.
#include <vector>

#include "platform/core/registry.h"

class GameManager;

class Bathroom : public hs::Component {
    HS_COMPONENT(Bathroom)
public:
    hs::Ref<GameManager> GM;
    hs::Ref<hs::Object> ThisParticle;
    hs::Ref<hs::Object> NextParticle;
    std::vector<hs::Ref<hs::Object>> ObjectsOnOff;

    void Start() override;
    void OnTriggerEnter(hs::Object& other) override;
    hs::Routine GoScene();
};
