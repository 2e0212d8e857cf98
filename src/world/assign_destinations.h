#pragma once
// A start trigger: a teacher ("Teachers") arriving gives Person's walker its
// next destination and, 2 s later (StartWalk, a delayed call by name), starts
// it. Every such arrival does both again.
#include "platform/core/registry.h"

class AssignDestinations : public hs::Component {
    HS_COMPONENT(AssignDestinations)
public:
    hs::Ref<hs::Object> NextDestination;
    hs::Ref<hs::Object> Person;  // carries a NavMeshTest and a NavMeshAgent

    void OnTriggerEnter(hs::Object& other) override;
    // Logs "idr b a na", then enables Person's agent and its walker.
    void StartWalk();
};
