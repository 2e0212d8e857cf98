/*
 * Plays named clips by keeping a time, speed, weight and fade rate for each clip of the set,
 * matched to the clip list by index. Play and CrossFade mark clips as playing and set their fade
 * rates; LateUpdate then advances times and weights and stops clips that end or fade out. Play,
 * CrossFade and SetSpeed first go through Ready, which rebuilds the states when `clips` points to
 * another set.
 */
#include "platform/anim/animation.h"

#include <algorithm>

#include "platform/core/log.h"
#include "platform/core/object.h"
#include "platform/core/time.h"

namespace hs {

HS_REGISTER(Animation, Component) {
    c.field("clips", &Animation::clips);
    c.field("clip", &Animation::clip);
    c.field("playAutomatically", &Animation::playAutomatically);
    c.field("anim", &Animation::anim);
    c.op("Play", &Animation::Play);
    c.op("Stop", &Animation::Stop);
}

static const std::string kNone;

bool Animation::Ready() {
    // Another set makes the old indexes meaningless, so all clip states start afresh, including
    // speeds set through SetSpeed.
    if (clips != ready_) {
        ready_ = clips;
        states_.assign(clips ? clips->clips.size() : 0, ClipState{});
        current_ = -1;
    }
    return clips != nullptr;
}

// For the const queries, which cannot rebuild the states: while `clips` differs from the set they
// were built for, the answer is -1.
int Animation::Known(std::string_view name) const {
    return clips == ready_ && clips ? clips->FindClip(name) : -1;
}

int Animation::Find(std::string_view name) {
    int i = Ready() ? clips->FindClip(name) : -1;
    if (i < 0)
        LogLine("Animation on {}: no clip \"{}\"{}", object().Path(), name,
                clips ? " in " + clips->path : std::string(" (no clips)"));
    return i;
}

Animation::ClipState& Animation::Begin(int i) {
    ClipState& s = states_[i];
    // A clip that is still fading out keeps its time and weight, so fading it back in goes on
    // from, say, weight 0.4 without a jump.
    if (!s.playing) {
        s.time = 0;
        s.weight = 0;
        s.playing = true;
    }
    current_ = i;
    return s;
}

void Animation::Play(const std::string& name) {
    int i = Find(name);
    if (i < 0) return;
    for (size_t k = 0; k < states_.size(); ++k)
        if (int(k) != i) states_[k].playing = false;
    ClipState& s = Begin(i);
    s.weight = 1;
    s.fadeRate = 0;
}

void Animation::CrossFade(const std::string& name, float fadeLength) {
    if (fadeLength <= 0) return Play(name);
    int i = Find(name);
    if (i < 0) return;
    float rate = 1 / fadeLength;
    for (size_t k = 0; k < states_.size(); ++k)
        if (int(k) != i && states_[k].playing) states_[k].fadeRate = -rate;
    ClipState& s = Begin(i);
    // A fadeLength of 0.5 gives rate 2, so a 0.1 s frame adds 0.2 to the weight. At full weight
    // the rate becomes 0, which also cancels a fade-out that has not advanced yet.
    s.fadeRate = s.weight < 1 ? rate : 0;
}

void Animation::Stop() {
    for (auto& s : states_) s.playing = false;
    current_ = -1;
}

bool Animation::isPlaying(std::string_view name) const {
    int i = Known(name);
    return i >= 0 && states_[i].playing;
}

bool Animation::isPlaying() const {
    return std::any_of(states_.begin(), states_.end(),
                       [](const ClipState& s) { return s.playing; });
}

void Animation::SetSpeed(std::string_view name, float speed) {
    if (int i = Find(name); i >= 0) states_[i].speed = speed;
}

float Animation::GetSpeed(std::string_view name) const {
    int i = Known(name);
    return i >= 0 ? states_[i].speed : 1;
}

float Animation::GetWeight(std::string_view name) const {
    int i = Known(name);
    return i >= 0 && states_[i].playing ? states_[i].weight : 0;
}

float Animation::currentTime() const {
    return current_ >= 0 && states_[current_].playing ? states_[current_].time : 0;
}

const std::string& Animation::current() const {
    return current_ >= 0 && states_[current_].playing ? clips->clips[current_].name : kNone;
}

void Animation::OnEnable() {
    // A clip that was playing when the component was disabled carries on instead of restarting.
    if (playAutomatically && !clip.empty() && Ready() && !isPlaying()) Play(clip);
}

void Animation::LateUpdate() {
    if (!Ready()) return;
    float dt = time().deltaTime();
    for (size_t i = 0; i < states_.size(); ++i) {
        ClipState& s = states_[i];
        if (!s.playing) continue;
        const AnimClipInfo& info = clips->clips[i];
        s.time += dt * s.speed;
        s.weight = std::clamp(s.weight + s.fadeRate * dt, 0.0f, 1.0f);
        if (s.weight == 1 && s.fadeRate > 0) s.fadeRate = 0;
        bool ended = !info.loop && s.time >= info.length;
        // In a frame of zero length a clip that has just begun to fade in still has weight 0; its
        // positive rate keeps it from being stopped here.
        if (ended || (s.fadeRate < 0 && s.weight == 0)) s.playing = false;
    }
}

Value Animation::StateRecord() const {
    Value::Record r;
    r.emplace_back("current", current());
    if (clips == ready_ && clips)
        for (size_t i = 0; i < states_.size(); ++i)
            r.emplace_back(clips->clips[i].name, states_[i].playing);
    return Value(std::move(r));
}

}  // namespace hs
