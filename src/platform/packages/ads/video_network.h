#pragma once
// Stand-in for the video network: one full-screen video, loaded once the
// network is initialised with a game id and loaded again after each showing.
#include <string>

#include "platform/core/handle.h"
#include "platform/packages/ads/full_screen_ad.h"

namespace hs::ads {

class AdRuntime;

class VideoNetwork {
public:
    explicit VideoNetwork(AdRuntime& runtime) : runtime_(runtime) {}

    void Initialize(const std::string& gameId);
    bool IsReady() const { return video_ && video_->loaded(); }
    // Shows the video if ready; otherwise logs and shows nothing.
    void Show();

private:
    AdRuntime& runtime_;
    Ref<ReloadingAd> video_;
};

}  // namespace hs::ads
