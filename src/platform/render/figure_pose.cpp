/*
 * Turns what an animation controller reports into the joint angles of a figure, in two steps that
 * store nothing between calls. ChoosePose reduces the state's name and flags to a PoseChoice, and
 * EvaluatePose computes the Pose of that choice at time t, handing the striding motions to Stride
 * and the dances to Dance. The angles are closed formulas of t, so moments can be evaluated in any
 * order and the same t gives the same pose.
 */
#include "platform/render/figure_pose.h"

#include <algorithm>
#include <cctype>
#include <cmath>

namespace hs {

namespace {

constexpr float kTwoPi = 6.2831853f;

std::string Lower(std::string_view s) {
    std::string out(s);
    for (char& c : out) c = char(std::tolower(static_cast<unsigned char>(c)));
    return out;
}

bool Has(const std::string& s, std::string_view part) { return s.find(part) != std::string::npos; }

// Walks back over the digits at the end: "dance12" gives 12, while "dance" and "dance3b" give 0.
int TrailingNumber(const std::string& s) {
    size_t i = s.size();
    while (i > 0 && std::isdigit(static_cast<unsigned char>(s[i - 1]))) --i;
    return i == s.size() ? 0 : std::atoi(s.c_str() + i);
}

// Legs and arms swinging in opposition: a step cycle of `hz` steps a second.
Pose Stride(float t, float hz, float legs, float arms) {
    Pose p;
    float s = std::sin(t * hz * kTwoPi);
    p.hipLeft = legs * s;
    p.hipRight = -legs * s;
    p.shoulderLeft = -arms * s;
    p.shoulderRight = arms * s;
    p.spreadLeft = p.spreadRight = 6;
    // Highest when the legs pass each other (s is 0) and back to 0 at full swing, so the body bobs
    // twice per cycle.
    p.lift = 0.03f * std::abs(std::cos(t * hz * kTwoPi));
    return p;
}

Pose Dance(int move, float t) {
    Pose p;
    // s swings twice a second, c once.
    float s = std::sin(t * 2.0f * kTwoPi), c = std::cos(t * 1.0f * kTwoPi);
    switch (move % 5) {
        case 0:  // arms up, swaying
            p.spreadLeft = p.spreadRight = 150 + 15 * s;
            p.roll = 8 * s;
            break;
        case 1:  // spin
            // Half a turn a second; fmod keeps the angle below 360 however long the dance lasts.
            p.turn = std::fmod(t * 180.0f, 360.0f);
            p.spreadLeft = p.spreadRight = 80;
            break;
        case 2:  // knee lifts
            // The clamp lets each leg rise only in its own half of the swing; the other hangs at 0
            // meanwhile.
            p.hipLeft = std::max(0.0f, 70 * s);
            p.hipRight = std::max(0.0f, -70 * s);
            p.shoulderLeft = p.shoulderRight = 40;
            break;
        case 3:  // arm waves
            p.shoulderLeft = 160 * (0.5f + 0.5f * s);
            p.shoulderRight = 160 * (0.5f - 0.5f * s);
            p.lift = 0.05f * std::abs(c);
            break;
        default:  // jumping jacks
            p.spreadLeft = p.spreadRight = 20 + 140 * (0.5f + 0.5f * s);
            p.lift = 0.12f * (0.5f + 0.5f * s);
            break;
    }
    return p;
}

}  // namespace

PoseChoice ChoosePose(const AnimationView& view) {
    PoseChoice c;
    c.tray = view.tray || Has(Lower(view.state), "tray");
    const std::string s = Lower(view.state);
    // The names are matched as lower-case substrings and the first hit wins, so the order matters:
    // "jump_kick" is a Kick.
    if (Has(s, "sit")) {
        c.motion = Motion::Sit;
    } else if (Has(s, "keeper") || Has(s, "catch")) {
        c.motion = Motion::KeeperCatch;
    } else if (Has(s, "kick")) {
        c.motion = Motion::Kick;
    } else if (Has(s, "jump")) {
        c.motion = Motion::Jump;
    } else if (Has(s, "dance")) {
        c.motion = Motion::Dance;
        // Names count from 1, moves from 0: "dance1" gives 0, "dance5" gives 4, "dance6" wraps to
        // 0. Without a number the max holds the move at 0.
        c.danceMove = std::max(0, TrailingNumber(s) - 1) % 5;
    } else if (view.run || Has(s, "run")) {
        c.motion = Motion::Run;
    } else if (view.walk || Has(s, "walk")) {
        c.motion = Motion::Walk;
    } else if (view.back || Has(s, "back")) {
        c.motion = Motion::Back;
    }
    return c;
}

Pose EvaluatePose(const PoseChoice& choice, float t) {
    Pose p;
    switch (choice.motion) {
        case Motion::Idle:
            p.spreadLeft = p.spreadRight = 5 + 2 * std::sin(t * 1.5f);
            p.lift = 0.008f * std::sin(t * 2.0f);
            break;
        case Motion::Walk:
            p = Stride(t, 0.9f, 28, 22);
            break;
        case Motion::Run:
            p = Stride(t, 1.4f, 50, 45);
            p.lean = 12;
            break;
        case Motion::Back:
            // Negated time runs the leg and arm swing in reverse.
            p = Stride(-t, 0.8f, 22, 14);
            p.lean = -4;
            break;
        case Motion::Sit:
            p.hipLeft = p.hipRight = 90;
            p.shoulderLeft = p.shoulderRight = 25;
            p.lift = -0.42f;
            break;
        case Motion::Kick: {
            // Wind up backwards, then swing through and back over 1.2 s.
            float phase = std::fmod(t, 1.2f) / 1.2f;
            // The leg goes from 0 to -35 degrees by phase 0.3, then follows half a sine: it peaks
            // at 80 at phase 0.65 and returns to -35 at phase 1. Both branches give -35 at 0.3, so
            // the swing joins without a jump.
            p.hipRight = phase < 0.3f ? -35 * phase / 0.3f
                                      : -35 + 115 * std::sin((phase - 0.3f) / 0.7f * 3.14159f);
            p.shoulderLeft = 30;
            p.spreadLeft = p.spreadRight = 25;
            p.lean = -6;
            break;
        }
        case Motion::KeeperCatch:
            p.spreadLeft = p.spreadRight = 120;
            p.shoulderLeft = p.shoulderRight = 30;
            p.roll = 25 * std::sin(t * 1.2f);
            p.lift = 0.1f;
            break;
        case Motion::Jump:
            p.hipLeft = p.hipRight = 35;
            p.spreadLeft = p.spreadRight = 140;
            p.lift = 0.35f * std::abs(std::sin(t * 1.6f));
            break;
        case Motion::Dance:
            p = Dance(choice.danceMove, t);
            break;
    }
    // Applied last, so the tray overrides the arms of whichever motion ran while its legs, lean
    // and lift carry on.
    if (choice.tray) {
        p.shoulderLeft = p.shoulderRight = 80;
        p.spreadLeft = p.spreadRight = 8;
    }
    return p;
}

}  // namespace hs
