#include "app/monkey/monkey_hands.h"

#include <fmt/format.h>

#include <array>

#include "platform/core/engine.h"
#include "platform/core/object.h"
#include "platform/ui/ad_card.h"

namespace hs {

namespace {

constexpr float kWidth = UiLayout::kReferenceWidth, kHeight = UiLayout::kReferenceHeight;

// Every key and button the game reads, and the back key; the developer keys
// (F6 to F10) only act in a developer build.
constexpr std::array kKeys = {"Escape", "W",  "S",  "LeftShift", "Return", "Space",
                              "F6",     "F7", "F8", "F9",        "F10"};
constexpr std::array kButtons = {"Jump", "Sprint", "Horn", "Fire1"};
constexpr std::array kAxes = {"Horizontal", "Vertical", "Mouse X", "Mouse Y"};
// Mostly the stick's ends and its rest, where games branch, sometimes between.
constexpr std::array kAxisValues = {-1.0f, -0.5f, 0.0f, 0.0f, 0.5f, 1.0f};

struct NavName {
    UiFocus::Nav nav;
    const char* name;
};
constexpr std::array kNavs = {
    NavName{UiFocus::Nav::kNext, "next"},   NavName{UiFocus::Nav::kPrevious, "previous"},
    NavName{UiFocus::Nav::kUp, "up"},       NavName{UiFocus::Nav::kDown, "down"},
    NavName{UiFocus::Nav::kLeft, "left"},   NavName{UiFocus::Nav::kRight, "right"},
    NavName{UiFocus::Nav::kPress, "press"}, NavName{UiFocus::Nav::kBack, "back"}};

// The middles of what a press would reach now: buttons, sliders and touch
// controls, each once.
std::vector<std::pair<Vec2, const Component*>> Targets(const UiLayout& layout) {
    std::vector<std::pair<Vec2, const Component*>> out;
    for (const UiNode& n : layout.nodes()) {
        const Vec2 middle = n.rect.Centre();
        const Component* handler = EventSystem::HandlerAt(layout, middle);
        if (!handler || &handler->object() != n.object) continue;
        out.emplace_back(middle, handler);
    }
    return out;
}

// Two draws in a fixed order (a constructor's arguments have none), so that a
// roll gives the same points whichever compiler built the game.
Vec2 Draw2(MonkeyRng& rng, float lo0, float hi0, float lo1, float hi1) {
    const float a = rng.Between(lo0, hi0);
    const float b = rng.Between(lo1, hi1);
    return {a, b};
}

}  // namespace

MonkeyHands::MonkeyHands(Engine& engine, AdCards& cards) : engine_(engine), cards_(cards) {
    Input& in = engine.input();
    for (const char* k : kKeys) digital_.push_back({k, in.Key(k), true});
    for (const char* b : kButtons) digital_.push_back({b, in.Button(b), false});
    for (const char* a : kAxes) {
        axes_.push_back(in.Axis(a));
        axisNames_.emplace_back(a);
    }
    heardBefore_ = engine.onSceneLoaded;
    engine.onSceneLoaded = [this](const std::string& name) {
        if (heardBefore_) heardBefore_(name);
        unseen_ = true;
    };
}

MonkeyHands::~MonkeyHands() { engine_.onSceneLoaded = heardBefore_; }

bool MonkeyHands::Stopped() const { return engine_.time().timeScale() == 0; }

void MonkeyHands::Act(MonkeyRng& rng, const Note& note) {
    layout_.Refresh(engine_.world(), kWidth, kHeight);
    events_.focus.Refresh(layout_, Stopped());
    if (unseen_) {
        // The screen still shows the scene before: what was held on it is let
        // go and presses wait, but keys and the stick reach the game.
        events_.CancelAll();
        mouse_.held = finger_.held = false;
        if (rng.OneIn(30)) ActDigital(rng, note);
        if (rng.OneIn(25)) ActAxis(rng, note);
        return;
    }
    if (cards_.showing()) {
        // A card takes every press and the game behind it hears nothing, as in the window.
        if (mouse_.held || finger_.held) LetGo();
        ActCard(rng, note);
        return;
    }
    ActPointer(mouse_, 10, 6, rng, note);
    ActPointer(finger_, 40, 120, rng, note);
    if (rng.OneIn(30)) ActDigital(rng, note);
    if (rng.OneIn(25)) ActAxis(rng, note);
    if (rng.OneIn(60)) ActFocus(rng, note);
}

void MonkeyHands::ActPointer(Pointer& p, size_t oneIn, int longestHold, MonkeyRng& rng,
                             const Note& note) {
    if (p.held) {
        if (--p.framesLeft > 0) {
            // A drag: the joystick, a slider, or off the button it went down on.
            if (rng.OneIn(4)) {
                p.at += Draw2(rng, -60, 60, -60, 60);
                events_.PointerMove(p.id, p.at, layout_);
            }
            return;
        }
        note(fmt::format("pointer {} up at ({:.0f}, {:.0f})", p.id, p.at.x, p.at.y));
        events_.PointerUp(p.id, p.at, layout_);
        p.held = false;
        return;
    }
    if (!rng.OneIn(oneIn)) return;
    const auto targets = Targets(layout_);
    std::string on = "anywhere";
    if (!targets.empty() && !rng.OneIn(6)) {
        const auto& [middle, handler] = targets[rng.Below(targets.size())];
        p.at = middle;
        on = handler->object().Path();
    } else {
        p.at = Draw2(rng, 0, kWidth, 0, kHeight);
    }
    p.held = true;
    p.framesLeft = 1 + int(rng.Below(size_t(longestHold)));
    ++presses_;
    note(fmt::format("pointer {} down at ({:.0f}, {:.0f}) on {} for {} frames", p.id, p.at.x,
                     p.at.y, on, p.framesLeft));
    events_.PointerDown(p.id, p.at, layout_);
}

void MonkeyHands::ActDigital(MonkeyRng& rng, const Note& note) {
    Digital& d = digital_[rng.Below(digital_.size())];
    d.held = !d.held;
    note(fmt::format("{} {} {}", d.isKey ? "key" : "button", d.name, d.held ? "down" : "up"));
    Input& in = engine_.input();
    if (d.isKey)
        in.SetKey(d.id, d.held);
    else
        in.SetButton(d.id, d.held);
}

void MonkeyHands::ActAxis(MonkeyRng& rng, const Note& note) {
    const size_t i = rng.Below(axes_.size());
    const float value =
        rng.OneIn(4) ? rng.Between(-1, 1) : kAxisValues[rng.Below(kAxisValues.size())];
    note(fmt::format("axis \"{}\" {:.3f}", axisNames_[i], value));
    engine_.input().SetAxis(axes_[i], value);
}

void MonkeyHands::ActFocus(MonkeyRng& rng, const Note& note) {
    const NavName& n = kNavs[rng.Below(kNavs.size())];
    const bool used = events_.focus.Handle(n.nav, layout_, Stopped());
    note(fmt::format("focus {}{}", n.name, used ? "" : " (not taken)"));
}

void MonkeyHands::ActCard(MonkeyRng& rng, const Note& note) {
    if (!rng.OneIn(15)) return;
    const AdCards::Layout place = AdCards::Place(kWidth, kHeight, layout_.scale());
    const Vec2 at = rng.OneIn(3) ? Draw2(rng, 0, kWidth, 0, kHeight) : place.close.Centre();
    note(fmt::format("ad card \"{}\" pressed at ({:.0f}, {:.0f})", cards_.label(), at.x, at.y));
    ++presses_;
    cards_.Press(at, kWidth, kHeight, layout_.scale());
}

void MonkeyHands::LetGo() {
    events_.CancelAll();
    mouse_.held = finger_.held = false;
    engine_.input().ReleaseAll();
    for (Digital& d : digital_) d.held = false;
}

}  // namespace hs
