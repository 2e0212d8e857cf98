#include "app/window_record.h"

#include <SDL.h>
#include <fmt/format.h>

#include <cctype>
#include <ctime>
#include <limits>

#include "platform/audio/audio.h"
#include "platform/core/engine.h"
#include "platform/core/log.h"
#include "platform/core/object.h"
#include "platform/input/keyboard_mouse.h"
#include "platform/input/touch_controls.h"
#include "platform/packages/ads/ads.h"
#include "platform/store/prefs_store.h"
#include "platform/ui/slider.h"

namespace hs {

namespace {

constexpr std::string_view kClickLine =
    "Click ";  // the event system's line for a click: "Click /Path"
constexpr const char* kPlayerTag = "Player";
constexpr double kPlayerTolerance = 0.1;  // metres

std::string Quoted(std::string_view text) {
    std::string out = "\"";
    for (char c : text) {
        if (c == '"' || c == '\\') out += '\\';
        out += c;
    }
    return out + "\"";
}

// A name that the scenario language reads as a bare word: letters, digits
// and underscores, not starting with a digit (a number would read as one).
bool IsPlainName(std::string_view name) {
    if (name.empty() || std::isdigit((unsigned char)name[0])) return false;
    for (char c : name)
        if (!std::isalnum((unsigned char)c) && c != '_') return false;
    return true;
}

std::string Name(std::string_view name) {
    return IsPlainName(name) ? std::string(name) : Quoted(name);
}

// An object's path with each odd name quoted: /Canvas/"Main Menu"/Start.
std::string PathOf(const Object& o) {
    std::string parent = o.parent() ? PathOf(*o.parent()) : "";
    bool plain = !o.name.empty();
    for (char c : o.name)
        if (!std::isalnum((unsigned char)c) && c != '_' && c != '-') plain = false;
    return parent + "/" + (plain ? o.name : Quoted(o.name));
}

// The writes that give the playback this frame's edges from what it held
// last frame: a press and a release between two frames are both kept.
std::vector<bool> DigitalWrites(bool before, bool down, bool up, bool held) {
    std::vector<bool> writes;
    if (down && up)
        writes = before ? std::vector<bool>{false, true} : std::vector<bool>{true, false};
    else if (down)
        writes = {true};
    else if (up)
        writes = {false};
    if ((writes.empty() ? before : writes.back()) != held) writes.push_back(held);
    return writes;
}

}  // namespace

std::unique_ptr<SessionRecorder> SessionRecorder::Open(const std::filesystem::path& file,
                                                       Engine& engine, const Bindings& bindings,
                                                       const std::string& firstScene,
                                                       std::string& error) {
    std::ofstream out(file, std::ios::trunc);
    if (!out) {
        error = "cannot write " + file.string();
        return nullptr;
    }
    std::unique_ptr<SessionRecorder> r(new SessionRecorder(engine, std::move(out)));
    r->firstScene_ = firstScene;
    r->logSeen_ = Log::Get().Lines().size();

    // Every name a device can hold: the bound buttons and keys, and every
    // keyboard key by its own name (touch buttons join as scenes bring them).
    for (const auto& b : bindings.buttons) r->AddDigital(b.name, false);
    for (const auto& k : bindings.keys) r->AddDigital(k.name, true);
    for (SDL_Keycode c = ' '; c <= '~'; ++c) r->AddDigital(KeyboardMouse::KeyName(c), true);
    for (int sc = 0; sc < SDL_NUM_SCANCODES; ++sc)
        r->AddDigital(KeyboardMouse::KeyName(SDL_SCANCODE_TO_KEYCODE(SDL_Scancode(sc))), true);

    std::time_t now = std::time(nullptr);
    char stamp[32];
    std::strftime(stamp, sizeof stamp, "%Y-%m-%d %H:%M", std::localtime(&now));
    std::ostream& o = r->out_;
    o << "# A session recorded in the window on " << stamp << ". Play it back with\n"
      << "#   hearthside --headless --script " << file.filename().string() << " --data-dir DIR\n"
      << "# at the default frame time: each frame below gives its own length.\n"
      << "adcards hold\n";
    for (int n = 0; n < ads::kNetworkCount; ++n)
        if (!engine.service<ads::AdNetworks>().runtime.fill(ads::Network(n)))
            o << "ads fill " << ads::NetworkName(ads::Network(n)) << " off\n";
    o << "prefs erase\n";
    for (const auto& [key, value] : engine.prefs().All())
        o << "prefs set " << Name(key) << " " << value << "\n";
    o.flush();
    return r;
}

void SessionRecorder::AddDigital(const std::string& name, bool isKey) {
    if (name.empty()) return;
    for (const Digital& d : digital_)
        if (d.isKey == isKey && d.name == name) return;
    Input& in = engine_.input();
    digital_.push_back({name, isKey ? in.Key(name) : in.Button(name), isKey});
}

void SessionRecorder::Clicks() {
    const auto& lines = Log::Get().Lines();
    for (size_t i = std::min(logSeen_, lines.size()); i < lines.size(); ++i) {
        std::string_view line = lines[i];
        if (!line.starts_with(kClickLine) || !line.substr(kClickLine.size()).starts_with('/'))
            continue;
        // The object is looked up again: its path may need quoting.
        std::string_view path = line.substr(kClickLine.size());
        const Object* o = engine_.world().FindByPath(path);
        out_ << "press " << (o ? PathOf(*o) : Quoted(path)) << "\n";
    }
    logSeen_ = lines.size();
    WriteSliders();
}

void SessionRecorder::Called(const Component& target, std::string_view op) {
    Clicks();
    out_ << "call " << PathOf(target.object()) << ":" << target.classInfo().name << "." << op
         << "\n";
}

void SessionRecorder::AdClosed() {
    Clicks();
    out_ << "adcards close\n";
}

void SessionRecorder::WriteSliders() {
    for (SliderSeen& s : sliders_) {
        const Slider* slider = s.slider.get();
        if (!slider || slider->value == s.value) continue;
        s.value = slider->value;
        out_ << "call " << PathOf(slider->object()) << ":Slider.SetValue "
             << fmt::format("{}", s.value) << "\n";
    }
}

void SessionRecorder::Rescan() {
    // The old scene's joysticks went with it, stopping as they went.
    for (const JoystickSeen& j : joysticks_)
        if (j.live) JoystickStopped(j);
    scene_ = engine_.sceneName();
    World& world = engine_.world();
    Input& in = engine_.input();
    joysticks_.clear();
    for (Component* c : world.FindAll(TouchJoystick::StaticClass(), true)) {
        auto* j = static_cast<TouchJoystick*>(c);
        joysticks_.push_back({Ref<TouchJoystick>(j), in.Axis(j->horizontalAxis),
                              in.Axis(j->verticalAxis), j->isActiveAndEnabled()});
    }
    for (Component* c : world.FindAll(TouchButton::StaticClass(), true)) {
        auto* b = static_cast<TouchButton*>(c);
        if (!b->axis.empty()) continue;  // recorded with the axes
        if (b->key.empty())
            AddDigital(b->button, false);
        else
            AddDigital(b->key, true);
    }
    sliders_.clear();
    for (Component* c : world.FindAll(Slider::StaticClass(), true)) {
        auto* s = static_cast<Slider*>(c);
        sliders_.push_back({Ref<Slider>(s), s->value});
    }
}

// A touch joystick that stops writes 0 to its axes headless, where in the
// window only its own share goes: its axes are written again at once (for a
// stop between frames, after the click that caused it) and after the next
// frame (for a stop during a frame, which the next frame sees).
void SessionRecorder::JoystickStopped(const JoystickSeen& j) {
    for (Input::Id id : {j.horizontal, j.vertical}) {
        if (axes_.size() <= id) axes_.resize(id + 1, 0);
        axes_[id] = std::numeric_limits<float>::quiet_NaN();
        rewrite_.push_back(id);
    }
}

void SessionRecorder::WriteInput() {
    Input& in = engine_.input();
    std::vector<Input::Id> again;
    again.swap(rewrite_);
    for (Input::Id id : again) axes_[id] = std::numeric_limits<float>::quiet_NaN();
    for (JoystickSeen& j : joysticks_) {
        const TouchJoystick* joystick = j.joystick.get();
        bool live = joystick && joystick->isActiveAndEnabled();
        if (j.live && !live) JoystickStopped(j);
        j.live = live;
    }

    const auto& names = in.AxisNames();
    if (axes_.size() < names.size()) axes_.resize(names.size(), 0);
    for (Input::Id id = 0; id < names.size(); ++id) {
        float v = in.GetAxis(id);
        if (v == axes_[id]) continue;
        axes_[id] = v;
        out_ << "axis " << Name(names[id]) << " " << fmt::format("{}", v) << "\n";
    }
    for (Digital& d : digital_) {
        bool down = d.isKey ? in.GetKeyDown(d.id) : in.GetButtonDown(d.id);
        bool up = d.isKey ? in.GetKeyUp(d.id) : in.GetButtonUp(d.id);
        bool held = d.isKey ? in.GetKey(d.id) : in.GetButton(d.id);
        for (bool w : DigitalWrites(d.held, down, up, held))
            out_ << (d.isKey ? "key " : "button ") << Name(d.name) << (w ? " down" : " up") << "\n";
        d.held = held;
    }
}

void SessionRecorder::Frame(double dt) {
    if (frames_ == 0) Rescan();
    WriteInput();
    if (frames_++ == 0)
        out_ << "scene " << Name(firstScene_) << "\n";
    else
        out_ << "frame " << fmt::format("{}", dt) << "\n";
    if (engine_.sceneName() != scene_) Rescan();
    for (SliderSeen& s : sliders_)
        if (const Slider* slider = s.slider.get()) s.value = slider->value;
    logSeen_ = Log::Get().Lines().size();  // what the frame itself logged is not the player's doing
    out_.flush();
}

void SessionRecorder::Finish() {
    Clicks();
    out_ << "# The state the session ended in\n"
         << "expect scene.name == " << Quoted(engine_.sceneName()) << "\n"
         << "expect audio.plays == " << engine_.audio().plays().size() << "\n"
         << "expect time.scale ~= " << fmt::format("{}", engine_.time().timeScale()) << "\n";
    for (const auto& [key, value] : engine_.prefs().All())
        out_ << "expect prefs." << (IsPlainName(key) ? key : Quoted(key)) << " == " << value
             << "\n";
    for (const Object* o : engine_.world().FindWithTag(kPlayerTag, /*includeInactive=*/false)) {
        Vec3 p = o->position();
        out_ << fmt::format("near {} {:.4f} {:.4f} {:.4f} within {}\n", PathOf(*o), p.x, p.y, p.z,
                            kPlayerTolerance);
    }
    out_.flush();
}

}  // namespace hs
