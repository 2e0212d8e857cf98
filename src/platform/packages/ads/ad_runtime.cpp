#include "platform/packages/ads/ad_runtime.h"

#include <algorithm>

#include "platform/core/log.h"
#include "platform/core/time.h"

namespace hs::ads {
namespace {

class ClosingPresenter : public AdPresenter {
public:
    void Present(const std::string&, std::function<void()> closed) override { closed(); }
};

}  // namespace

AdRuntime::AdRuntime(Time& time) : time_(time), presenter_(std::make_unique<ClosingPresenter>()) {
    fill_.fill(true);
}
AdRuntime::~AdRuntime() = default;

void AdRuntime::Request(AdObject& ad, Network network, std::function<void(const std::string&)> done,
                        std::string refusal) {
    // Stamped with the engine's frame, so the answer comes on the next frame
    // whether the pump runs before or after the caller within this one.
    pending_.push_back(
        {time_.frameCount(), Ref<AdObject>(&ad), network, std::move(done), std::move(refusal)});
}

void AdRuntime::Present(const std::string& label, std::function<void()> closed) {
    shown_.last = label;
    ++shown_.count;
    LogLine("Ads: {} shown", label);
    // Game time stands still behind the ad until the player closes it.
    time_.Hold();
    presenter_->Present(label, [&time = time_, closed = std::move(closed)] {
        time.Release();
        closed();
    });
}

void AdRuntime::SetPresenter(std::unique_ptr<AdPresenter> presenter) {
    presenter_ = presenter ? std::move(presenter) : std::make_unique<ClosingPresenter>();
}

void AdRuntime::Tick(uint64_t frame) {
    std::erase_if(objects_, [](const auto& ad) { return ad->expired(); });
    // Requests made by the handlers below carry this frame and wait for the next.
    while (!pending_.empty() && pending_.front().frame < frame) {
        Pending p = std::move(pending_.front());
        pending_.pop_front();
        AdObject* ad = p.ad.get();
        if (!ad || ad->expired()) continue;
        if (!p.refusal.empty())
            p.done(p.refusal);
        else
            p.done(fill_[int(p.network)] ? std::string() : std::string("no fill"));
    }
}

}  // namespace hs::ads
