#pragma once
// The window's stand-in for a full-screen ad: a clearly marked placeholder
// card with a close button. While a card is up it takes every press (the
// game behind it gets none); closing it raises the ad's closed event.
// Cards asked for while one is up wait their turn.
#include <deque>
#include <functional>
#include <string>

#include "platform/packages/ads/ad_presenter.h"
#include "platform/ui/ui_rect.h"

namespace hs {

class AdCards : public ads::AdPresenter {
public:
    void Present(const std::string& label, std::function<void()> closed) override;

    bool showing() const { return !queue_.empty(); }
    const std::string& label() const { return queue_.front().label; }
    // Closes the front card and raises its closed event.
    void Close();

    struct Layout {
        Rect card, close;
    };
    static Layout Place(float width, float height, float scale);

    // A press while a card is up: closes it when it lands on the close
    // button. Returns true when the card took the press (always while showing).
    bool Press(Vec2 position, float width, float height, float scale);

private:
    struct Card {
        std::string label;
        std::function<void()> closed;
    };
    std::deque<Card> queue_;
};

}  // namespace hs
