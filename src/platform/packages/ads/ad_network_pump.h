#pragma once
// Drives the ad networks once a frame, whatever the game speed: frees the ads
// that expired and answers the requests of earlier frames. The ad manager puts
// one on its own object, which lives for the whole run.
#include "platform/core/component.h"

namespace hs::ads {

class AdNetworkPump : public Component {
    HS_COMPONENT(AdNetworkPump)
public:
    void Update() override;
};

}  // namespace hs::ads
