#pragma once
// The four ad networks, told apart by role.
#include <optional>
#include <string_view>

namespace hs::ads {

enum class Network { kBanner, kVideo, kLocation, kPlacement };
inline constexpr int kNetworkCount = 4;

// "banner", "video", "location", "placement": the first half of a shown ad's label.
const char* NetworkName(Network network);
std::optional<Network> NetworkByName(std::string_view name);

}  // namespace hs::ads
