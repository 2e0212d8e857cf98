#pragma once
// A waypoint: a walker ("OtherPlayers") reaching it is given Next as its
// destination. A chain of waypoints, each naming the next, leads a walker
// along a route.
#include "platform/core/registry.h"

class NextDestination : public hs::Component {
    HS_COMPONENT(NextDestination)
public:
    hs::Ref<hs::Object> Next;

    void OnTriggerEnter(hs::Object& other) override;
};
