#pragma once
// The monkey's dice: splitmix64, the same sequence for a roll on every
// machine and compiler (the standard distributions are not), so a roll
// replays the same run.
#include <cstddef>
#include <cstdint>

namespace hs {

class MonkeyRng {
public:
    explicit MonkeyRng(uint64_t roll) : state_(roll) {}
    uint64_t Next() {
        uint64_t z = (state_ += 0x9e3779b97f4a7c15ull);
        z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ull;
        z = (z ^ (z >> 27)) * 0x94d049bb133111ebull;
        return z ^ (z >> 31);
    }
    // 0 to n - 1; n must be above 0.
    size_t Below(size_t n) { return size_t(Next() % n); }
    bool OneIn(size_t n) { return Below(n) == 0; }
    // [0, 1).
    float Unit() { return float(Next() >> 40) / float(1ull << 24); }
    float Between(float lo, float hi) { return lo + (hi - lo) * Unit(); }

private:
    uint64_t state_;
};

}  // namespace hs
