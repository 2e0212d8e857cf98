#pragma once
// The promotion banner on the success panel: each success screen of a run
// shows the next picture of the list (wrapping round), and its button opens
// the store page of the game on display.
#include <cstdint>
#include <string>
#include <vector>

#include "platform/core/registry.h"
#include "platform/ui/image.h"
#include "platform/ui/picture.h"

class SuccessBanner : public hs::Component {
    HS_COMPONENT(SuccessBanner)
public:
    hs::Ref<hs::Image> BannerImage;
    std::vector<const hs::Picture*> BannerSprites;
    std::vector<std::string> Bannerurl;  // store package name of each banner's game
    // The next banner to show; class-wide, so the rotation carries over from
    // one level scene to the next during a run.
    static inline int32_t BannerNo = 0;

    void Start() override;
    // Opens the store page of the banner on display; nothing before Start
    // has put one up (a press in the panel's first frame).
    void BannerLink();

private:
    size_t shown_ = SIZE_MAX;  // index of the banner on display
};
