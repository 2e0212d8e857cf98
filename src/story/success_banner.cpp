#include "story/success_banner.h"

#include "platform/core/class_wide.h"
#include "platform/core/engine.h"

HS_CLASS_WIDE(SuccessBanner, BannerNo);
HS_REGISTER(SuccessBanner, hs::Component) {
    c.field("BannerImage", &SuccessBanner::BannerImage);
    c.field("BannerSprites", &SuccessBanner::BannerSprites);
    c.field("Bannerurl", &SuccessBanner::Bannerurl);
    c.op("BannerLink", &SuccessBanner::BannerLink);
}

void SuccessBanner::Start() {
    if (BannerNo >= int32_t(BannerSprites.size())) BannerNo = 0;
    BannerImage->picture = BannerSprites.at(size_t(BannerNo));
    ++BannerNo;
}

// The banner on display is the one before BannerNo.
void SuccessBanner::BannerLink() {
    engine().OpenURL("market://details?id=" + Bannerurl.at(size_t(BannerNo - 1)));
}
