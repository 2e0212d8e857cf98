/*
 * Gives names dense ids, separately for axes, buttons and keys, and keeps one state slot per id.
 * Writers change only the wanted side of a slot and latch presses and releases; BeginFrame copies
 * this to the side the getters read and clears the latches. A write made after BeginFrame is
 * therefore first seen at the next one.
 */
#include "platform/input/input.h"

namespace hs {

// The id is the name's position in the list, found by linear search; nothing is removed from the
// lists, so an id stays valid.
Input::Id Input::Intern(std::vector<std::string>& names, std::string_view name) {
    for (size_t i = 0; i < names.size(); ++i)
        if (names[i] == name) return Id(i);
    names.emplace_back(name);
    return Id(names.size() - 1);
}

Input::Id Input::Axis(std::string_view name) {
    Id id = Intern(axisNames_, name);
    if (axes_.size() <= id) axes_.resize(id + 1);
    return id;
}

Input::Id Input::Button(std::string_view name) {
    Id id = Intern(buttonNames_, name);
    if (buttons_.size() <= id) buttons_.resize(id + 1);
    return id;
}

Input::Id Input::Key(std::string_view name) {
    Id id = Intern(keyNames_, name);
    if (keys_.size() <= id) keys_.resize(id + 1);
    return id;
}

void Input::SetAxis(Id axis, float value) {
    if (axis < axes_.size()) axes_[axis].wanted = value;
}

void Input::Want(std::vector<Digital>& v, Id i, bool held) {
    if (i >= v.size()) return;
    Digital& d = v[i];
    // Only a change latches, so repeated writes give no second press. A tap between frames sets
    // both latches with wanted back at false: down and up are true, held is false.
    if (held && !d.wanted) d.pressedSince = true;
    if (!held && d.wanted) d.releasedSince = true;
    d.wanted = held;
}

void Input::SetButton(Id b, bool held) { Want(buttons_, b, held); }
void Input::SetKey(Id k, bool held) { Want(keys_, k, held); }

void Input::ReleaseAll() {
    for (auto& a : axes_) a.wanted = 0;
    for (Id i = 0; i < buttons_.size(); ++i) SetButton(i, false);
    for (Id i = 0; i < keys_.size(); ++i) SetKey(i, false);
}

void Input::IgnoreHeld() {
    for (auto* list : {&buttons_, &keys_})
        for (auto& d : *list) {
            // An input at rest only loses its pending edges; one held now stays muted until it is
            // let go or pressed again.
            d.stale = d.wanted;
            d.pressedSince = d.releasedSince = false;
        }
}

void Input::BeginFrame() {
    for (auto& a : axes_) a.value = a.wanted;
    for (auto* list : {&buttons_, &keys_}) {
        for (auto& d : *list) {
            if (d.stale) {
                if (!d.pressedSince) {
                    // Still the old hold, or its release: nothing to see here.
                    d.stale = d.wanted;
                    d.down = d.up = d.held = false;
                    d.releasedSince = false;
                    continue;
                }
                // Pressed again: a press of this scene. A release while it is
                // still held was the old hold's.
                d.stale = false;
                if (d.wanted) d.releasedSince = false;
            }
            d.down = d.pressedSince;
            d.up = d.releasedSince;
            d.held = d.wanted;
            d.pressedSince = d.releasedSince = false;
        }
    }
}

}  // namespace hs
