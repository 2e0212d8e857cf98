/*
 * Start shows the picture at the class-wide index and then advances that index, while shown_ keeps
 * this panel's own position for BannerLink.
 */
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
    if (BannerSprites.empty()) return;
    // The class-wide index may come from a scene with a longer list.
    if (BannerNo < 0 || BannerNo >= int32_t(BannerSprites.size())) BannerNo = 0;
    shown_ = size_t(BannerNo);
    BannerImage->picture = BannerSprites[shown_];
    // May end one past the list; with 3 pictures a value of 3 is set back to 0 by the next Start.
    ++BannerNo;
}

void SuccessBanner::BannerLink() {
    // Also covers a picture that has no matching entry in Bannerurl.
    if (shown_ >= Bannerurl.size()) return;
    engine().OpenURL("market://details?id=" + Bannerurl[shown_]);
}
