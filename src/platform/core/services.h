#pragma once
// The engine's services (the physics world, the audio, the input mixer, the
// ad networks, ...): at most one of each kind per engine, made from
// `S(Engine&)` (or `S()` for a kind that needs nothing of the engine) the
// first time one is asked for, owned by the engine and destroyed with it,
// newest first, after its objects.
#include <cstddef>
#include <memory>
#include <type_traits>
#include <vector>

namespace hs {

class Engine;

class Services {
public:
    Services() = default;
    Services(const Services&) = delete;
    Services& operator=(const Services&) = delete;
    ~Services() {
        while (!made_.empty()) made_.pop_back();
    }

    template <class S>
    S& Get(Engine& engine) {
        const size_t kind = KindOf<S>();
        if (slots_.size() <= kind) slots_.resize(kind + 1, nullptr);
        if (!slots_[kind]) {
            std::shared_ptr<S> made;
            if constexpr (std::is_constructible_v<S, Engine&>)
                made = std::make_shared<S>(engine);
            else
                made = std::make_shared<S>();
            slots_[kind] = made.get();
            made_.push_back(std::move(made));
        }
        return *static_cast<S*>(slots_[kind]);
    }

private:
    static size_t NextKind() {
        static size_t kinds = 0;
        return kinds++;
    }
    template <class S>
    static size_t KindOf() {
        static const size_t kind = NextKind();
        return kind;
    }

    std::vector<void*> slots_;                 // by kind
    std::vector<std::shared_ptr<void>> made_;  // in the order made
};

}  // namespace hs
