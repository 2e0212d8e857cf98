#pragma once
// Procedural poses of the characters built of primitives: which motion an
// animation controller's state shows, and the joint angles of that motion at
// a moment. Pure functions, so the choice and the poses are testable without
// a window.
#include <string>
#include <string_view>

namespace hs {

// What a figure can read of its animation controller.
struct AnimationView {
    std::string state;  // the current state's name; empty when unknown
    bool walk = false, run = false, back = false, idle = false, tray = false;
    float speed = 1;  // playback speed
};

enum class Motion { Idle, Walk, Run, Back, Sit, Kick, KeeperCatch, Jump, Dance };

struct PoseChoice {
    Motion motion = Motion::Idle;
    int danceMove = 0;  // 0 to 4, for Motion::Dance
    bool tray = false;  // carrying a tray: arms held forward
    bool operator==(const PoseChoice&) const = default;
};

// A state's name decides when it names a motion ("Sit", "KeeperTake",
// "jump_start", "run_fwd", a dance move ending in its number); otherwise the
// locomotion flags do, run before walk before back.
PoseChoice ChoosePose(const AnimationView& view);

// Angles in degrees, distances in metres. Swings are positive forward;
// arm spread is positive away from the body.
struct Pose {
    float hipLeft = 0, hipRight = 0;
    float shoulderLeft = 0, shoulderRight = 0;
    float spreadLeft = 0, spreadRight = 0;
    float lean = 0;  // whole body, forward
    float roll = 0;  // whole body, towards its right
    float turn = 0;  // whole body, about up
    float lift = 0;  // raises (or, negative, lowers) the whole body
};

// The pose at `t` seconds of the motion (game time, so a paused game holds it).
Pose EvaluatePose(const PoseChoice& choice, float t);

}  // namespace hs
