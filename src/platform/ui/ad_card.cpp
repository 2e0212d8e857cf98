/*
 * Queues placeholder ads and shows the front one: Present adds at the back, Press tests the close
 * button that Place lays out, and Close drops the front card and runs its callback.
 */
#include "platform/ui/ad_card.h"

#include <algorithm>

#include "platform/core/log.h"

namespace hs {

void AdCards::Present(const std::string& label, std::function<void()> closed) {
    LogLine("Ad card shown: {}", label);
    queue_.push_back({label, std::move(closed)});
}

void AdCards::Close() {
    if (queue_.empty()) return;
    // Taken off the queue before its callback runs, so a callback that presents another ad finds
    // this card already gone.
    Card card = std::move(queue_.front());
    queue_.pop_front();
    LogLine("Ad card closed: {}", card.label);
    if (card.closed) card.closed();
}

AdCards::Layout AdCards::Place(float width, float height, float scale) {
    Layout l;
    // At 1000 by 500 and scale 1 the card is 800 by 400 at (100, 50), with its button at (832,
    // 382).
    float w = std::min(width * 0.8f, 900 * scale), h = std::min(height * 0.8f, 560 * scale);
    l.card = {(width - w) / 2, (height - h) / 2, w, h};
    float button = 56 * scale;
    l.close = {l.card.x + l.card.w - button - 12 * scale, l.card.y + l.card.h - button - 12 * scale,
               button, button};
    return l;
}

bool AdCards::Press(Vec2 position, float width, float height, float scale) {
    if (!showing()) return false;
    if (Place(width, height, scale).close.Contains(position)) Close();
    return true;
}

}  // namespace hs
