/*
 * Creates the video ad once a game id is given, then shows that same ad on demand.
 */
#include "platform/packages/ads/video_network.h"

#include "platform/core/log.h"
#include "platform/packages/ads/ad_runtime.h"

namespace hs::ads {

void VideoNetwork::Initialize(const std::string& gameId) {
    // video_ doubles as the initialised flag. A call with an empty id leaves it unset, so a later
    // call can still succeed.
    if (video_) {
        LogLine("Ads: video network already initialised");
        return;
    }
    if (gameId.empty()) {
        LogLine("Ads: video network not initialised: no game id");
        return;
    }
    LogLine("Ads: video network initialised with {}", gameId);
    video_ = runtime_.Create<ReloadingAd>(Network::kVideo, "video");
    video_->Load();
}

void VideoNetwork::Show() {
    if (!video_) {
        LogLine("Ads: video network not initialised, nothing shown");
        return;
    }
    video_->Show();
}

}  // namespace hs::ads
