// The scenario language's ad statements and expressions:
//   ads fill NETWORK on|off      NETWORK: banner, video, location or placement
//   ads.last   the last full-screen ad shown ("video/video"; empty before any)
//   ads.count  how many full-screen ads were shown
//   ads.top    the top banner is visible (false without an ad manager)
//   ads.success  the success banner is visible (false without an ad manager)
#include <string>

#include "ads/advertisement_manager.h"
#include "app/scenario/errors.h"
#include "app/scenario/expr.h"
#include "app/scenario/runner.h"
#include "app/scenario/statement.h"
#include "platform/core/engine.h"
#include "platform/packages/ads/ads.h"

namespace hs::scenario {
namespace {

const AddStatement kAdsStatement{
    "ads", [](Args& a) -> Action {
        std::string what = a.Word("fill");
        if (what != "fill") throw ParseError("expected ads fill NETWORK on|off, got ads " + what);
        std::string name = a.Word("a network (banner, video, location or placement)");
        auto network = ads::NetworkByName(name);
        if (!network)
            throw ParseError("expected banner, video, location or placement, got " + name);
        std::string state = a.Word("on or off");
        if (state != "on" && state != "off") throw ParseError("expected on or off, got " + state);
        a.End();
        return [network = *network, on = state == "on"](ScriptRun& run) {
            run.engine().service<ads::AdNetworks>().SetFill(network, on);
        };
    }};

const AddExprRoot kAdsRoot{
    "ads", {"last", "count", "top", "success"}, [](Engine& engine, const std::string& m) {
        const ads::ShownAds& shown = engine.service<ads::AdNetworks>().shown();
        if (m == "last") return Value(shown.last);
        if (m == "count") return Value(double(shown.count));
        const AdvertisementManager* manager = AdvertisementManager::Get();
        if (!manager) return Value(false);
        const auto& banner = m == "top" ? manager->bannerView : manager->successBannerView;
        return Value(banner && banner->visible());
    }};

}  // namespace
}  // namespace hs::scenario
