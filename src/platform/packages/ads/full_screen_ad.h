#pragma once
// A full-screen ad of one network: requested, loaded (or failed) on the next
// frame, shown once, then closed. The network-specific kinds add their events
// through the hooks.
#include <string>

#include "platform/packages/ads/ad_object.h"
#include "platform/packages/ads/network.h"

namespace hs::ads {

class FullScreenAd : public AdObject {
public:
    // `format` is the second half of the label ("interstitial", "home");
    // `id` is the unit or placement id the network serves it for, if any.
    FullScreenAd(Network network, std::string format, std::string id = {});

    bool loaded() const { return state_ == State::kLoaded; }
    const std::string& label() const { return label_; }
    const std::string& id() const { return id_; }

protected:
    // Starts loading unless it is loading, loaded or showing. A non-empty
    // `refusal` makes the request fail on the next frame whatever the fill.
    void Request(std::string refusal = {});
    // Shows it if loaded (true); otherwise logs and shows nothing (false).
    bool ShowIfLoaded();

    virtual void Loaded() {}
    virtual void Failed(const std::string& reason) {}
    virtual void Shown() {}
    virtual void Closed() {}

private:
    enum class State { kIdle, kLoading, kLoaded, kShowing };
    Network network_;
    std::string label_;
    std::string id_;
    State state_ = State::kIdle;
};

// A network's own ad that it requests again each time it has been shown and
// closed (the video and location networks cache their next ad themselves).
// A failed request is not retried.
class ReloadingAd : public FullScreenAd {
public:
    using FullScreenAd::FullScreenAd;
    void Load() { Request(); }
    bool Show() { return ShowIfLoaded(); }

private:
    void Closed() override { Request(); }
};

}  // namespace hs::ads
