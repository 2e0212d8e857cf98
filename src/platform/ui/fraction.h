#pragma once
// A number kept within 0 to 1 however it is set: from game code, from scene
// data or from the scenario language. Fill fractions and opacities use it, so
// `image->fill += step` past 1 leaves 1 and a decrease past 0 leaves 0.
#include <string>

#include "platform/core/codec.h"

namespace hs {

class Fraction {
public:
    constexpr Fraction() = default;
    constexpr Fraction(float v) : value_(Clamp(v)) {}
    constexpr operator float() const { return value_; }
    constexpr Fraction& operator+=(float d) { return *this = value_ + d; }
    constexpr Fraction& operator-=(float d) { return *this = value_ - d; }

private:
    // Written so that NaN lands on 0 rather than slipping through.
    static constexpr float Clamp(float v) { return v > 1 ? 1 : (v >= 0 ? v : 0); }
    float value_ = 0;
};

// Reads any number and clamps it: data outside the range is brought into it,
// as assigning from code would.
template <>
struct Codec<Fraction> {
    static std::string Name() { return Codec<float>::Name(); }
    static Value To(Fraction f) { return Codec<float>::To(f); }
    static std::string From(const Value& v, Fraction& out) {
        float f = 0;
        if (auto err = Codec<float>::From(v, f); !err.empty()) return err;
        out = f;
        return "";
    }
};

}  // namespace hs
