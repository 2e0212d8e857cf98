#pragma once
// Events raised by ad objects, in the form the game's handlers take:
// (sender, event arguments). A handler belongs to an owner (the component that
// installed it) and is skipped once that owner is gone, so a network never
// calls into a destroyed component.
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "platform/core/handle.h"

namespace hs::ads {

struct AdEventArgs {
    std::string message;  // the reason of a failure; empty otherwise
};

template <class Sender>
class AdEvent {
public:
    using Handler = std::function<void(Sender& sender, const AdEventArgs& args)>;

    void Add(Tracked& owner, Handler handler) {
        handlers_.push_back({Ref<Tracked>(&owner), std::move(handler)});
    }

    // Runs on a copy of the list: a handler may add handlers or destroy the sender.
    void Raise(Sender& sender, const AdEventArgs& args = {}) const {
        auto handlers = handlers_;
        for (auto& [owner, handler] : handlers)
            if (owner) handler(sender, args);
    }

private:
    std::vector<std::pair<Ref<Tracked>, Handler>> handlers_;
};

}  // namespace hs::ads
