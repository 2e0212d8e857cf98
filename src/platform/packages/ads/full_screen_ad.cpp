/*
 * Runs one ad through a cycle from idle to loading, loaded and showing, then back to idle. The
 * runtime answers both the request and the presentation through callbacks, and those make the
 * later state changes. Each hook runs after the state has changed, so a subclass sees the new
 * state.
 */
#include "platform/packages/ads/full_screen_ad.h"

#include "platform/core/log.h"
#include "platform/packages/ads/ad_runtime.h"

namespace hs::ads {

FullScreenAd::FullScreenAd(Network network, std::string format, std::string id)
    : network_(network),
      label_(std::string(NetworkName(network)) + "/" + format),
      id_(std::move(id)) {}

void FullScreenAd::Request(std::string refusal) {
    if (state_ != State::kIdle) return;
    state_ = State::kLoading;
    if (id_.empty())
        LogLine("Ads: {} requested", label_);
    else
        LogLine("Ads: {} requested for {}", label_, id_);
    runtime().Request(
        *this, network_,
        [this](const std::string& failure) {
            if (failure.empty()) {
                state_ = State::kLoaded;
                LogLine("Ads: {} loaded", label_);
                Loaded();
            } else {
                state_ = State::kIdle;
                LogLine("Ads: {} failed: {}", label_, failure);
                Failed(failure);
            }
        },
        std::move(refusal));
}

bool FullScreenAd::ShowIfLoaded() {
    if (state_ != State::kLoaded || destroyed()) {
        LogLine("Ads: {} not loaded, nothing shown", label_);
        return false;
    }
    state_ = State::kShowing;
    Shown();
    Ref<FullScreenAd> self(this);
    runtime().Present(label_, [self] {
        FullScreenAd* ad = self.get();
        if (!ad || ad->destroyed()) return;
        // Idle must be set before Closed(), because ReloadingAd requests again from that hook and
        // Request() returns at once in any other state.
        ad->state_ = State::kIdle;
        LogLine("Ads: {} closed", ad->label_);
        ad->Closed();
    });
    return true;
}

}  // namespace hs::ads
