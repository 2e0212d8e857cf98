#pragma once
// A clip player (the older style of animation): clips by name from the clip
// list of an AnimationSet, played at once or cross-faded, each at its own
// speed. Several clips play together while a cross-fade runs; a clip that
// does not loop stops at its end.
//
// Times and fades advance each LateUpdate while enabled, by the frame's
// scaled time. With `playAutomatically`, `clip` starts whenever the player
// becomes enabled and nothing plays. Unknown clip names are logged and
// change nothing.
#include <string>
#include <string_view>
#include <vector>

#include "platform/anim/animation_set.h"
#include "platform/anim/state_view.h"
#include "platform/core/registry.h"

namespace hs {

class Animation : public Component {
    HS_COMPONENT(Animation)
public:
    const AnimationSet* clips = nullptr;
    std::string clip;  // the default clip
    bool playAutomatically = true;
    StateView<Animation> anim{this};

    // Plays `name` alone at full weight; a clip already playing goes on from
    // where it is, a stopped one starts from its beginning.
    void Play(const std::string& name);
    // Fades `name` in and every other playing clip out over `fadeLength`
    // seconds; the faded-out clips stop when their weight reaches 0.
    void CrossFade(const std::string& name, float fadeLength = 0.3f);
    void Stop();
    bool isPlaying(std::string_view name) const;
    bool isPlaying() const;
    void SetSpeed(std::string_view name, float speed);
    float GetSpeed(std::string_view name) const;
    float GetWeight(std::string_view name) const;
    // The clip last played or faded to, while it plays; "" otherwise.
    const std::string& current() const;
    // Seconds into the current clip at its own speed (0 when none plays).
    float currentTime() const;
    Value StateRecord() const;

    void OnEnable() override;
    void LateUpdate() override;

private:
    struct ClipState {
        float time = 0;
        float speed = 1;
        float weight = 0;
        float fadeRate = 0;  // weight per second
        bool playing = false;
    };
    bool Ready();
    int Find(std::string_view name);  // -1 (and a log line) when unknown
    int Known(std::string_view name) const;
    ClipState& Begin(int i);

    const AnimationSet* ready_ = nullptr;
    std::vector<ClipState> states_;
    int current_ = -1;
};

}  // namespace hs
