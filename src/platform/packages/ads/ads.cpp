/*
 * Gives the shared runtime the engine's clock, and sets all fill switches by counting Network
 * values up from 0.
 */
#include "platform/packages/ads/ads.h"

#include "platform/core/engine.h"

namespace hs::ads {

AdNetworks::AdNetworks(Engine& engine) : runtime(engine.time()) {}

void AdNetworks::SetAllFill(bool on) {
    for (int n = 0; n < kNetworkCount; ++n) SetFill(Network(n), on);
}

}  // namespace hs::ads
