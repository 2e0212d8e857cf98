#pragma once
// Full-screen ads held up as cards in a headless run, until a script or the
// monkey closes them. One set of cards per engine, kept as a service, so that
// the cards outlive the networks that present on them.
#include <memory>

#include "platform/core/engine.h"
#include "platform/packages/ads/ads.h"
#include "platform/ui/ad_card.h"

namespace hs::scenario {

struct HeldCards {
    AdCards cards;
};

// Hands each of the networks' full-screen ads on to the engine's held cards
// and returns them.
inline AdCards& HoldAdCards(Engine& engine) {
    class Presenter : public ads::AdPresenter {
    public:
        explicit Presenter(AdCards& cards) : cards_(cards) {}
        void Present(const std::string& label, std::function<void()> closed) override {
            cards_.Present(label, std::move(closed));
        }

    private:
        AdCards& cards_;
    };
    // The cards are made first, so that they outlive the networks that present on them.
    AdCards& cards = engine.service<HeldCards>().cards;
    engine.service<ads::AdNetworks>().SetPresenter(std::make_unique<Presenter>(cards));
    return cards;
}

}  // namespace hs::scenario
