#pragma once
// The monkey's hands: before each frame, random play through the same doors a
// player uses. Pointer presses and drags land on what is on screen at the
// reference size (mostly on the middle of something that takes presses,
// sometimes anywhere), a second pointer plays the touch controls, and keys,
// buttons, axes and the interface's focus keys go down and up at random. An
// ad card up takes the presses, as in the window, and as there no press
// reaches a scene before a frame has drawn it.
#include <functional>
#include <string>
#include <vector>

#include "app/monkey/monkey_rng.h"
#include "platform/input/input.h"
#include "platform/ui/event_system.h"
#include "platform/ui/ui_layout.h"

namespace hs {

class AdCards;
class Engine;

class MonkeyHands {
public:
    using Note = std::function<void(const std::string&)>;
    // Hears the engine's scene changes (after whoever heard them before) while it lives.
    MonkeyHands(Engine& engine, AdCards& cards);
    ~MonkeyHands();
    MonkeyHands(const MonkeyHands&) = delete;
    MonkeyHands& operator=(const MonkeyHands&) = delete;

    // Acts for the coming frame; describes each act to `note`.
    void Act(MonkeyRng& rng, const Note& note);
    // Lets go of every pointer, key, button and axis.
    void LetGo();
    // A frame begins: it draws the scene in place now, so presses may reach it
    // after it. A scene placed since has not been on screen.
    void FrameStarts() { unseen_ = false; }

    long presses() const { return presses_; }

private:
    struct Pointer {
        explicit Pointer(int pointerId) : id(pointerId) {}
        int id;
        bool held = false;
        int framesLeft = 0;
        Vec2 at;
    };
    struct Digital {
        std::string name;
        Input::Id id = 0;
        bool isKey = false;
        bool held = false;
    };
    void ActPointer(Pointer& p, size_t oneIn, int longestHold, MonkeyRng& rng, const Note& note);
    void ActDigital(MonkeyRng& rng, const Note& note);
    void ActAxis(MonkeyRng& rng, const Note& note);
    void ActFocus(MonkeyRng& rng, const Note& note);
    void ActCard(MonkeyRng& rng, const Note& note);
    bool Stopped() const;

    Engine& engine_;
    AdCards& cards_;
    UiLayout layout_;
    EventSystem events_;
    Pointer mouse_{0}, finger_{1};
    std::vector<Digital> digital_;
    std::vector<Input::Id> axes_;
    std::vector<std::string> axisNames_;
    long presses_ = 0;
    bool unseen_ = false;  // a scene was placed since the last frame began
    std::function<void(const std::string&)> heardBefore_;  // the engine's onSceneLoaded
};

}  // namespace hs
