/*
 * Holds the place the run has reached and its latest acts, and words them as a report. In a
 * sanitized build the constructor also registers a death callback; that takes no arguments, so it
 * finds the trail through one file-wide pointer.
 */
#include "app/monkey/monkey_trail.h"

#include <fmt/format.h>

#include <cstdio>

#if defined(__has_feature)
#if __has_feature(address_sanitizer) || __has_feature(undefined_behavior_sanitizer)
#define HS_SANITIZED 1
#endif
#endif
#if defined(__SANITIZE_ADDRESS__)
#define HS_SANITIZED 1
#endif
#ifdef HS_SANITIZED
#include <sanitizer/common_interface_defs.h>
#endif

namespace hs {

namespace {

// The trail of the monkey running now, for the sanitizers' death callback.
const MonkeyTrail* current = nullptr;

// Registered only in sanitized builds, hence the attribute for the others.
[[maybe_unused]] void PrintOnDeath() {
    if (current) std::fprintf(stderr, "%s", current->Report().c_str());
}

}  // namespace

MonkeyTrail::MonkeyTrail() {
    current = this;
#ifdef HS_SANITIZED
    __sanitizer_set_death_callback(PrintOnDeath);
#endif
}

MonkeyTrail::~MonkeyTrail() {
    // A trail made later may have taken the pointer, and must keep it.
    if (current == this) current = nullptr;
}

void MonkeyTrail::Begin(uint64_t roll, long stop, long per, std::string where) {
    roll_ = roll;
    stop_ = stop;
    per_ = per;
    where_ = std::move(where);
    frameInStop_ = 0;
    acts_.clear();
}

void MonkeyTrail::Note(const std::string& act) {
    // Drops the oldest act first, so at most forty are held.
    if (acts_.size() == kKept) acts_.pop_front();
    acts_.push_back(fmt::format("frame {} (stop's {}): {}", frame_, frameInStop_, act));
}

std::string MonkeyTrail::Report() const {
    std::string out = fmt::format("monkey roll={} at frame {} (stop {}, {}, its frame {})\n", roll_,
                                  frame_, stop_, where_, frameInStop_);
    out += fmt::format("replay: {}\n", Replay());
    out += "its latest acts:\n";
    for (const std::string& a : acts_) out += "  " + a + "\n";
    return out;
}

std::string MonkeyTrail::Replay() const {
    // Frames count from 0, so reaching frame 41 takes 42 frames.
    return fmt::format("monkey roll={} from={} per={} frames={}", roll_, stop_, per_,
                       frameInStop_ + 1);
}

}  // namespace hs
