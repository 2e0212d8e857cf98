/*
 * Passes the engine's frame count to the ad runtime, which compares it with the frame stamped on
 * each request.
 */
#include "platform/packages/ads/ad_network_pump.h"

#include "platform/core/engine.h"
#include "platform/core/registry.h"
#include "platform/core/time.h"
#include "platform/packages/ads/ads.h"

namespace hs::ads {

HS_REGISTER(AdNetworkPump, Component) {}

void AdNetworkPump::Update() { engine().service<AdNetworks>().runtime.Tick(time().frameCount()); }

}  // namespace hs::ads
