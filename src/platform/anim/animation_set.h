#pragma once
// The animation data of one character kind (assets/anim/<kind>.anim.json):
// its clips (name, length, looping), and for an Animator its flag
// parameters, states (each playing a clip), default state and transitions.
// The format is described in docs/animation.md.
//
// Transitions are tried each frame for the current state, in file order; the
// first whose conditions all hold is taken, and one that leads back to the
// current state keeps it (so the list reads as a priority order). A
// condition is a flag's value, or the state's normalized time having reached
// the transition's exitTime.
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/asset.h"

namespace hs {

struct AnimClipInfo {
    std::string name;
    float length = 1;  // seconds at speed 1
    bool loop = false;
    // Metres per second that the clip carries its figure along its facing, at
    // speed 1; below 0 it carries it backwards (a walk back).
    float rootSpeed = 0;
};

struct AnimCondition {
    int flag = 0;
    bool value = true;
};

struct AnimTransition {
    int to = 0;
    std::vector<AnimCondition> when;
    float exitTime = -1;  // negative: none
};

struct AnimStateInfo {
    std::string name;
    int clip = 0;
    float speed = 1;
    std::vector<int> transitions;  // indexes into AnimationSet::transitions, in file order
};

struct AnimationSet : Asset {
    static constexpr const char* kKind = "anim";
    static std::unique_ptr<AnimationSet> Load(const std::filesystem::path& file,
                                              std::string& error);
    // Reads the file's text; nullptr with the place and reason in `error`.
    static std::unique_ptr<AnimationSet> Parse(const std::string& text, std::string& error);

    std::vector<AnimClipInfo> clips;
    std::vector<std::string> flags;
    std::vector<AnimStateInfo> states;
    std::vector<AnimTransition> transitions;
    int defaultState = -1;  // -1 when the file declares no states (a clip set)

    // Indexes by name; -1 when there is none.
    int FindClip(std::string_view name) const;
    int FindFlag(std::string_view name) const;
    int FindState(std::string_view name) const;
};

}  // namespace hs
