#pragma once
// An animation controller: flag parameters, states played by name, playback
// speed and root motion, driven by the AnimationSet in `controller`.
//
// Each LateUpdate while enabled (after the frame's updates, so flags set in
// Update count the same frame) the current state's normalized time advances
// by the frame's scaled time times `speed` and the state's own speed, over
// its clip's length; then at most one transition is taken. A disabled
// Animator keeps its state and time; flags may still be set, and Play still
// changes the state. The state starts at the controller's default with every
// flag off.
//
// Unknown flag or state names are logged (a flag once per Animator) and
// change nothing. Per-frame callers resolve flag names once with FlagId.
#include <string>
#include <string_view>
#include <vector>

#include "platform/anim/animation_set.h"
#include "platform/anim/state_view.h"
#include "platform/core/registry.h"

namespace hs {

class Animator : public Component {
    HS_COMPONENT(Animator)
public:
    const AnimationSet* controller = nullptr;
    float speed = 1;
    // With root motion on, a clip with a rootSpeed carries its object along
    // its facing, forwards or backwards (through its CharacterController when
    // it has one), unless a steering component has taken the motion over
    // (TakeMotion).
    bool applyRootMotion = false;
    StateView<Animator> anim{this};

    int FlagId(std::string_view flag);  // -1 (and a log line) when unknown
    void SetBool(int flagId, bool value);
    bool GetBool(int flagId) const;
    void SetBool(std::string_view flag, bool value) { SetBool(FlagId(flag), value); }
    bool GetBool(std::string_view flag) { return GetBool(FlagId(flag)); }

    // Switches to the state at once, from its start (also when it is the
    // current one).
    void Play(const std::string& state);
    // "" without a controller.
    const std::string& stateName() const;
    const std::string& clipName() const;
    float normalizedTime() const { return time_; }
    Value StateRecord() const;

    void LateUpdate() override;
    // A component that moves the object itself (the third-person move
    // behaviour, while its stick moves the figure) takes the motion, and gives
    // it back when it is done; takers are counted.
    void TakeMotion(bool taken) { motionTakers_ += taken ? 1 : -1; }

private:
    // Follows a change of `controller`: default state, every flag off.
    bool Ready();
    bool Holds(const AnimTransition& t) const;
    void Report(std::string_view what, std::string_view name);

    const AnimationSet* ready_ = nullptr;
    std::vector<char> flags_;
    int state_ = -1;
    float time_ = 0;
    int motionTakers_ = 0;
    std::vector<std::string> reported_;  // unknown names already logged
};

}  // namespace hs
