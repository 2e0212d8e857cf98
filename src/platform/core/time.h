#pragma once
// Game time. The frame time is the unscaled frame time times the game speed.
#include <cstdint>

namespace hs {

class Time {
public:
    static constexpr double kFixedStep = 0.02;

    // Starts a new frame of `unscaledDt` seconds.
    void BeginFrame(double unscaledDt) {
        unscaledDelta_ = unscaledDt;
        delta_ = held_ > 0 ? 0 : unscaledDt * scale_;
        now_ += delta_;
        unscaledNow_ += unscaledDt;
        ++frame_;
    }

    // Scaled seconds of this frame; inside a fixed step, the fixed step.
    float deltaTime() const { return float(inFixed_ ? kFixedStep : delta_); }
    float unscaledDeltaTime() const { return float(unscaledDelta_); }
    double time() const { return now_; }
    double unscaledTime() const { return unscaledNow_; }
    uint64_t frameCount() const { return frame_; }
    float timeScale() const { return float(scale_); }
    void SetTimeScale(double s) { scale_ = s < 0 ? 0 : s; }
    double scaledDeltaExact() const { return delta_; }
    void SetInFixedStep(bool on) { inFixed_ = on; }
    // While something holds game time (a full-screen ad is up), frames pass
    // with no scaled time, whatever the game speed; the speed itself is kept.
    void Hold() { ++held_; }
    void Release() {
        if (held_ > 0) --held_;
    }
    bool held() const { return held_ > 0; }

private:
    double scale_ = 1;
    double delta_ = 0, unscaledDelta_ = 0;
    double now_ = 0, unscaledNow_ = 0;
    uint64_t frame_ = 0;
    int held_ = 0;
    bool inFixed_ = false;
};

}  // namespace hs
