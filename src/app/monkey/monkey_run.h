#pragma once
// The dice-driven monkey: random play (app/monkey/monkey_hands.h) through a tour of
// every scene, a stop at a time: the splash, the main menu, the level
// selector, the shop, the loading screen, then the level scene once for each
// of the twenty levels, and round again. Each stop starts from erased saved
// keys and a scene loaded afresh, with dice of its own (from the roll and the
// stop's number), so a stop replays alone: `from` starts the tour there. In a
// level the monkey also carries the player to random triggers (doors, talks,
// goals) and, at a random moment, wins or loses the level, so that every
// level's panels come up and take presses.
//
// Any "Error in" log line, any exception out of a frame or a scene that will
// not load ends the run with a MonkeyFailure naming the roll, the stop and
// frame, and the acts that led there (a sanitizer's report prints the same).
#include <cstdint>
#include <functional>
#include <optional>
#include <set>
#include <stdexcept>
#include <string>

namespace hs {

class Engine;

struct MonkeyPlan {
    uint64_t roll = 0;
    long frames = 0;     // in all
    long per = 600;      // frames at each stop
    long from = 0;       // the stop to start at
    double seconds = 0;  // above 0: stop after this much wall-clock time as well
    // Only this scene, instead of the tour.
    std::optional<std::string> scene;
};

struct MonkeyFailure : std::runtime_error {
    MonkeyFailure(std::string what, std::string report)
        : std::runtime_error(std::move(what)), report(std::move(report)) {}
    std::string report;  // the trail: roll, place, latest acts
};

struct MonkeyStats {
    long frames = 0, stops = 0, presses = 0;
    std::set<std::string> scenes;  // the scenes that ran a frame
    std::set<int> levels;          // the levels whose controller ran a frame
};

// Runs the plan, each frame through `frame` (the engine's at the run's frame
// time). Throws MonkeyFailure.
MonkeyStats RunMonkey(Engine& engine, const MonkeyPlan& plan, const std::function<void()>& frame);

}  // namespace hs
