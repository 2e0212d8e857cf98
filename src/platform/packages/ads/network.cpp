/*
 * Maps networks to their names and back, with the switch as the one table for both directions.
 */
#include "platform/packages/ads/network.h"

namespace hs::ads {

const char* NetworkName(Network network) {
    switch (network) {
        case Network::kBanner:
            return "banner";
        case Network::kVideo:
            return "video";
        case Network::kLocation:
            return "location";
        case Network::kPlacement:
            return "placement";
    }
    return "?";
}

std::optional<Network> NetworkByName(std::string_view name) {
    // The comparison is exact, so "Banner" or an empty name gives nullopt.
    for (Network n : {Network::kBanner, Network::kVideo, Network::kLocation, Network::kPlacement})
        if (name == NetworkName(n)) return n;
    return std::nullopt;
}

}  // namespace hs::ads
