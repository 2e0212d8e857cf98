#pragma once
// Other characters ("OtherPlayers") who walk into the volume vanish (their
// object is deactivated); the volume stays for the next one.
#include "platform/core/registry.h"

class HideMe : public hs::Component {
    HS_COMPONENT(HideMe)
public:
    void OnTriggerEnter(hs::Object& other) override;
};
