#pragma once
// A changing spot: when the player walks in, an eye blink covers the change
// ("Getting Ready for Work...", 2 s) and, 2 s later (fun, a delayed call by
// name), the father is put into outfit 1, the mission's next step (Next)
// appears and the spot removes itself.
#include <vector>

#include "platform/core/registry.h"

class GameManager;

class ChangePlayer : public hs::Component {
    HS_COMPONENT(ChangePlayer)
public:
    std::vector<hs::Ref<hs::Object>> ChangeMe;  // not read
    hs::Ref<GameManager> GM;
    hs::Ref<hs::Object> Next;

    void Start() override;
    void OnTriggerEnter(hs::Object& other) override;
    void fun();
};
