#pragma once
// What the four ad networks share: ownership of their ad objects, requests
// that complete on the next frame, the fill switches, the record of shown
// ads, and the presenter. Driven once a frame by AdNetworkPump.
#include <array>
#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "platform/core/handle.h"
#include "platform/packages/ads/ad_object.h"
#include "platform/packages/ads/ad_presenter.h"
#include "platform/packages/ads/network.h"

namespace hs {
class Time;
}

namespace hs::ads {

// The full-screen ads shown so far (banners are not counted).
struct ShownAds {
    std::string last;  // "banner/interstitial", "video/video", ...; empty before any
    int count = 0;
};

class AdRuntime {
public:
    // Requests are stamped with `time`'s frames, and game time holds behind a shown ad.
    explicit AdRuntime(Time& time);
    ~AdRuntime();

    template <class T, class... A>
    Ref<T> Create(A&&... args) {
        auto ad = std::make_unique<T>(std::forward<A>(args)...);
        ad->runtime_ = this;
        Ref<T> handle(ad.get());
        objects_.push_back(std::move(ad));
        return handle;
    }

    // Completes a request for `ad` on the next frame: `done` gets an empty
    // text when the ad loaded (the network's fill is on at that moment), the
    // reason otherwise. A non-empty `refusal` fails it whatever the fill. Not
    // called when the ad expired in between.
    void Request(AdObject& ad, Network network,
                 std::function<void(const std::string& failure)> done, std::string refusal = {});

    // Records a full-screen ad as shown and hands it to the presenter.
    void Present(const std::string& label, std::function<void()> closed);
    const ShownAds& shown() const { return shown_; }
    void SetPresenter(std::unique_ptr<AdPresenter> presenter);

    void SetFill(Network network, bool on) { fill_[int(network)] = on; }
    bool fill(Network network) const { return fill_[int(network)]; }

    // Once a frame: frees expired ads, then completes the requests made
    // before this frame.
    void Tick(uint64_t frame);

private:
    struct Pending {
        uint64_t frame;
        Ref<AdObject> ad;
        Network network;
        std::function<void(const std::string&)> done;
        std::string refusal;
    };

    Time& time_;
    std::vector<std::unique_ptr<AdObject>> objects_;
    std::deque<Pending> pending_;
    std::array<bool, kNetworkCount> fill_;
    ShownAds shown_;
    std::unique_ptr<AdPresenter> presenter_;
};

}  // namespace hs::ads
