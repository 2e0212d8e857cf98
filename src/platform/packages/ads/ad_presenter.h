#pragma once
// Puts a full-screen ad in front of the player. Headless runs use one that
// closes every ad at once; the window front end installs one that shows a
// clearly marked placeholder card and closes it when the player does.
#include <functional>
#include <string>

namespace hs::ads {

class AdPresenter {
public:
    virtual ~AdPresenter() = default;
    // `label` names the ad ("video/video"). `closed` must be called once, on
    // the main loop, when the ad has been closed; it may be called before
    // Present returns.
    virtual void Present(const std::string& label, std::function<void()> closed) = 0;
};

}  // namespace hs::ads
