/*
 * Turns SDL key and mouse events into shares that the mixer combines with the other devices. The
 * constructor flattens the bindings into lists that pair a key or mouse button with an input id.
 * Handle keeps the set of held keys and buttons and, after a change, works out the bound ids again
 * from that whole set. Motion is only summed in Handle and leaves once per BeginFrame.
 */
#include "platform/input/keyboard_mouse.h"

#include <algorithm>

namespace hs {

namespace {

// Any name other than left or middle means the right button.
Uint8 MouseButtonOf(const std::string& name) {
    if (name == "left") return SDL_BUTTON_LEFT;
    if (name == "middle") return SDL_BUTTON_MIDDLE;
    return SDL_BUTTON_RIGHT;
}

}  // namespace

std::string KeyboardMouse::KeyName(SDL_Keycode key) {
    switch (key) {
        case SDLK_UP:
            return "UpArrow";
        case SDLK_DOWN:
            return "DownArrow";
        case SDLK_LEFT:
            return "LeftArrow";
        case SDLK_RIGHT:
            return "RightArrow";
        default:
            break;
    }
    // Input names hold no spaces, so SDL's "Left Shift" becomes "LeftShift".
    std::string name = SDL_GetKeyName(key);
    std::erase(name, ' ');
    return name;
}

KeyboardMouse::KeyboardMouse(InputMixer& mixer, const Bindings& b) : mixer_(mixer) {
    Input& in = mixer.input();
    for (const auto& a : b.axes) {
        Input::Id id = in.Axis(a.name);
        for (const auto& k : a.positive)
            axisKeys_.push_back({SDL_GetKeyFromName(k.c_str()), id, 1});
        for (const auto& k : a.negative)
            axisKeys_.push_back({SDL_GetKeyFromName(k.c_str()), id, -1});
        if (!a.mouse.empty()) {
            // Any non-empty mouse value other than "y" reads the horizontal motion.
            mouseAxes_.push_back({id, a.mouse == "y", a.sensitivity});
            mixer.SetUnbounded(id);
        }
    }
    auto digital = [&](const Bindings::Digital& d, bool isKey) {
        Input::Id id = isKey ? in.Key(d.name) : in.Button(d.name);
        for (const auto& k : d.keys)
            digitalKeys_.push_back({SDL_GetKeyFromName(k.c_str()), id, isKey});
        for (const auto& m : d.mouse) mouseButtons_.push_back({MouseButtonOf(m), id, isKey});
        if (isKey) {
            // Marks the name as bound, so KeyChanged leaves it to Refresh. Otherwise letting go of
            // the key of that name would release the input while another bound key still held it.
            boundKeyNames_.push_back(id);
            // The key of the same name still answers its own name.
            if (SDL_Keycode own = SDL_GetKeyFromName(d.name.c_str()); own != SDLK_UNKNOWN)
                digitalKeys_.push_back({own, id, true});
        }
    };
    for (const auto& d : b.buttons) digital(d, false);
    for (const auto& d : b.keys) digital(d, true);
}

bool KeyboardMouse::Held(SDL_Keycode k) const {
    return std::find(held_.begin(), held_.end(), k) != held_.end();
}

// Works the state out afresh from every key and mouse button bound to the id, so when two are
// held, releasing one keeps the input held. Mouse buttons go into the keyboard's share as well,
// since both kinds may answer the same id.
void KeyboardMouse::Refresh(Input::Id id, bool isKey) {
    bool held = false;
    for (const auto& d : digitalKeys_)
        if (d.id == id && d.isKey == isKey && Held(d.key)) held = true;
    for (const auto& m : mouseButtons_)
        if (m.id == id && m.isKey == isKey && (mouseHeld_ & SDL_BUTTON(m.button))) held = true;
    if (isKey)
        mixer_.SetKey(InputMixer::kKeyboard, id, held);
    else
        mixer_.SetButton(InputMixer::kKeyboard, id, held);
}

void KeyboardMouse::KeyChanged(SDL_Keycode key, bool down) {
    if (down == Held(key)) return;  // key repeat
    // The set changes first, since the axis sums and Refresh below ask Held.
    if (down)
        held_.push_back(key);
    else
        std::erase(held_, key);

    Input::Id raw = mixer_.input().Key(KeyName(key));
    if (std::find(boundKeyNames_.begin(), boundKeyNames_.end(), raw) == boundKeyNames_.end())
        mixer_.SetKey(InputMixer::kKeyboard, raw, down);
    for (const auto& a : axisKeys_) {
        if (a.key != key) continue;
        // Opposite keys held together give 1 - 1 = 0; two keys of the same sign give 2, clamped to
        // 1.
        float v = 0;
        for (const auto& other : axisKeys_)
            if (other.axis == a.axis && Held(other.key)) v += other.sign;
        mixer_.SetAxis(InputMixer::kKeyboard, a.axis, std::clamp(v, -1.0f, 1.0f));
    }
    for (const auto& d : digitalKeys_)
        if (d.key == key) Refresh(d.id, d.isKey);
}

void KeyboardMouse::Handle(const SDL_Event& e) {
    switch (e.type) {
        case SDL_KEYDOWN:
            // A repeat of a key that ReleaseAll let go (an ad card, the focus
            // lost) is not a new press: the key must come up first.
            if (e.key.repeat && !Held(e.key.keysym.sym)) break;
            KeyChanged(e.key.keysym.sym, true);
            break;
        case SDL_KEYUP:
            KeyChanged(e.key.keysym.sym, false);
            break;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            if (e.button.which == SDL_TOUCH_MOUSEID) break;  // touches come as touches
            if (e.type == SDL_MOUSEBUTTONDOWN)
                mouseHeld_ |= SDL_BUTTON(e.button.button);
            else
                mouseHeld_ &= ~SDL_BUTTON(e.button.button);
            for (const auto& m : mouseButtons_)
                if (m.button == e.button.button) Refresh(m.id, m.isKey);
            break;
        case SDL_MOUSEMOTION:
            if (e.motion.which == SDL_TOUCH_MOUSEID) break;
            dx_ += float(e.motion.xrel);
            dy_ -= float(e.motion.yrel);  // up is positive
            break;
        default:
            break;
    }
}

// Must run before Input::BeginFrame, or the motion shows a frame late. A frame without motion
// writes 0, which brings the axis back to rest.
void KeyboardMouse::BeginFrame() {
    for (const auto& m : mouseAxes_)
        mixer_.SetAxis(InputMixer::kMouse, m.axis, (m.vertical ? dy_ : dx_) * m.sensitivity);
    dx_ = dy_ = 0;
}

void KeyboardMouse::ReleaseAll() {
    // With the set emptied, the later key-up of a key let go here matches Held, and KeyChanged
    // ignores it.
    held_.clear();
    mouseHeld_ = 0;
    dx_ = dy_ = 0;
    mixer_.Release(InputMixer::kKeyboard);
    mixer_.Release(InputMixer::kMouse);
}

}  // namespace hs
