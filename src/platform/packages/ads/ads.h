#pragma once
// The ad networks of this process, reached as their SDKs are: one of each,
// for the whole run.
#include <memory>

#include "platform/packages/ads/ad_presenter.h"
#include "platform/packages/ads/ad_runtime.h"
#include "platform/packages/ads/banner_network.h"
#include "platform/packages/ads/location_network.h"
#include "platform/packages/ads/network.h"
#include "platform/packages/ads/placement_network.h"
#include "platform/packages/ads/video_network.h"

namespace hs::ads {

BannerNetwork& Banner();
VideoNetwork& Video();
LocationNetwork& Location();
PlacementNetwork& Placement();
AdRuntime& Runtime();

// Fill switches: a request completes as loaded when its network's fill is on
// at the moment it completes, as failed otherwise. All on at start.
void SetFill(Network network, bool on);
// Every network at once (the --no-ads flag switches them all off).
void SetAllFill(bool on);

// The full-screen ads shown so far.
const ShownAds& Shown();

// nullptr restores the headless presenter, which closes each ad at once.
void SetPresenter(std::unique_ptr<AdPresenter> presenter);

// Forgets every ad, network state, record and switch, as in a fresh process
// (tests that start a new engine).
void Reset();

}  // namespace hs::ads
