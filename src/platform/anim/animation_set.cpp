/*
 * Turns the JSON text of an animation file into an AnimationSet whose cross-references are
 * indexes. Parse runs the readers in a fixed order, clips, flags, states, transitions, because
 * states look up clips, and transitions look up states and flags already stored in the set. A
 * reader that meets bad data throws BadData with the place and reason; Parse catches it, drops the
 * half-built set and returns nullptr with the text in `error`. Load adds the file reading and puts
 * the file name before the error.
 */
#include "platform/anim/animation_set.h"

#include <fmt/format.h>

#include <algorithm>
#include <fstream>
#include <limits>
#include <nlohmann/json.hpp>

#include <sstream>
#include "platform/core/json_file.h"

namespace hs {

namespace {

using Json = nlohmann::json;

// Names the live state records of Animator and Animation use for themselves;
// a flag or clip may not take them.
constexpr std::string_view kReserved[] = {"state", "speed", "normalizedTime", "current"};

// Thrown by the readers and caught in Parse, where `reason` becomes the caller's error text.
struct BadData {
    std::string reason;
};

template <class T>
int IndexOf(const std::vector<T>& items, std::string_view name) {
    for (size_t i = 0; i < items.size(); ++i)
        if (items[i].name == name) return int(i);
    return -1;
}

// Checks for an object first, so once it returns, the caller may use contains and [] on `j` for
// optional keys. A first clip without a length gives: clips[0]: missing "length".
const Json& Member(const Json& j, const char* key, const std::string& where) {
    if (!j.is_object() || !j.contains(key)) throw BadData{where + ": missing \"" + key + "\""};
    return j.at(key);
}

std::string Text(const Json& j, const std::string& where) {
    if (!j.is_string() || j.get<std::string>().empty()) throw BadData{where + ": expected a name"};
    return j.get<std::string>();
}

// `min` is inclusive; a number below it is refused, not clamped.
float Number(const Json& j, const std::string& where, float min) {
    if (!j.is_number() || j.get<float>() < min)
        throw BadData{fmt::format("{}: expected a number of at least {}", where, min)};
    return j.get<float>();
}

// `taken` is the caller's lookup in its own list, so a clip and a flag may share a name. Reserved
// names are refused because StateRecord writes clip or flag names as keys beside its own in one
// record.
std::string NewName(const Json& j, const std::string& where, bool taken) {
    std::string name = Text(j, where);
    if (taken) throw BadData{where + ": \"" + name + "\" is declared twice"};
    if (std::find(std::begin(kReserved), std::end(kReserved), name) != std::end(kReserved))
        throw BadData{where + ": \"" + name + "\" is reserved"};
    return name;
}

void ReadClips(const Json& root, AnimationSet& set) {
    const Json& clips = Member(root, "clips", "file");
    if (!clips.is_array() || clips.empty()) throw BadData{"clips: expected a list of clips"};
    for (size_t i = 0; i < clips.size(); ++i) {
        std::string where = fmt::format("clips[{}]", i);
        AnimClipInfo c;
        const Json& name = Member(clips[i], "name", where);
        c.name =
            NewName(name, where + ".name", IndexOf(set.clips, Text(name, where + ".name")) >= 0);
        // Animator divides by the length, so zero must not get through; 0.001 s is the shortest
        // allowed.
        c.length = Number(Member(clips[i], "length", where), where + ".length", 0.001f);
        if (clips[i].contains("loop")) {
            if (!clips[i]["loop"].is_boolean())
                throw BadData{where + ".loop: expected true or false"};
            c.loop = clips[i]["loop"].get<bool>();
        }
        // Negative values are valid here, for a clip that moves backwards, so the limit is the
        // lowest float.
        if (clips[i].contains("rootSpeed"))
            c.rootSpeed = Number(clips[i]["rootSpeed"], where + ".rootSpeed",
                                 std::numeric_limits<float>::lowest());
        set.clips.push_back(std::move(c));
    }
}

void ReadFlags(const Json& root, AnimationSet& set) {
    if (!root.contains("flags")) return;
    const Json& flags = root["flags"];
    if (!flags.is_array()) throw BadData{"flags: expected a list of names"};
    for (size_t i = 0; i < flags.size(); ++i) {
        std::string where = fmt::format("flags[{}]", i);
        std::string name = Text(flags[i], where);
        set.flags.push_back(NewName(flags[i], where, set.FindFlag(name) >= 0));
    }
}

void ReadStates(const Json& root, AnimationSet& set) {
    const Json& states = root["states"];
    if (!states.is_array() || states.empty()) throw BadData{"states: expected a list of states"};
    for (size_t i = 0; i < states.size(); ++i) {
        std::string where = fmt::format("states[{}]", i);
        AnimStateInfo s;
        s.name = Text(Member(states[i], "name", where), where + ".name");
        // State names skip the reserved check: StateRecord stores them as a value, not as a key.
        if (set.FindState(s.name) >= 0)
            throw BadData{where + ".name: \"" + s.name + "\" is declared twice"};
        // Without a "clip" key the state plays the clip of its own name: state "walk" plays clip
        // "walk".
        std::string clip =
            states[i].contains("clip") ? Text(states[i]["clip"], where + ".clip") : s.name;
        s.clip = set.FindClip(clip);
        if (s.clip < 0) throw BadData{where + ": no clip \"" + clip + "\""};
        if (states[i].contains("speed")) s.speed = Number(states[i]["speed"], where + ".speed", 0);
        set.states.push_back(std::move(s));
    }
    // Looked up after the loop, when all states are stored; a file with states must name its
    // default.
    std::string first = Text(Member(root, "defaultState", "file"), "defaultState");
    set.defaultState = set.FindState(first);
    if (set.defaultState < 0) throw BadData{"defaultState: no state \"" + first + "\""};
}

int StateNamed(const AnimationSet& set, const Json& j, const std::string& where) {
    std::string name = Text(j, where);
    int i = set.FindState(name);
    if (i < 0) throw BadData{where + ": no state \"" + name + "\""};
    return i;
}

void ReadTransitions(const Json& root, AnimationSet& set) {
    if (!root.contains("transitions")) return;
    const Json& list = root["transitions"];
    if (!list.is_array()) throw BadData{"transitions: expected a list"};
    for (size_t i = 0; i < list.size(); ++i) {
        std::string where = fmt::format("transitions[{}]", i);
        const Json& t = list[i];
        AnimTransition tr;
        // All states exist by now, so a transition may lead to a state declared later than its
        // source.
        tr.to = StateNamed(set, Member(t, "to", where), where + ".to");
        if (t.contains("when")) {
            if (!t["when"].is_object())
                throw BadData{where + ".when: expected flag values, {\"walk\": true}"};
            for (auto& [flag, value] : t["when"].items()) {
                int f = set.FindFlag(flag);
                if (f < 0) throw BadData{where + ".when: no flag \"" + flag + "\""};
                if (!value.is_boolean())
                    throw BadData{where + ".when." + flag + ": expected true or false"};
                tr.when.push_back({f, value.get<bool>()});
            }
        }
        // At least 0, since a negative exitTime means that there is none.
        if (t.contains("exitTime")) tr.exitTime = Number(t["exitTime"], where + ".exitTime", 0);
        const Json& from = Member(t, "from", where);
        // The position this transition takes once it is pushed below. Each source state stores it,
        // so one entry with from ["idle", "walk"] serves both states, and appending in file order
        // keeps the priority order.
        int index = int(set.transitions.size());
        if (from.is_array()) {
            for (size_t k = 0; k < from.size(); ++k)
                set.states[StateNamed(set, from[k], fmt::format("{}.from[{}]", where, k))]
                    .transitions.push_back(index);
        } else {
            set.states[StateNamed(set, from, where + ".from")].transitions.push_back(index);
        }
        set.transitions.push_back(std::move(tr));
    }
}

}  // namespace

int AnimationSet::FindClip(std::string_view name) const { return IndexOf(clips, name); }
int AnimationSet::FindState(std::string_view name) const { return IndexOf(states, name); }
int AnimationSet::FindFlag(std::string_view name) const {
    auto it = std::find(flags.begin(), flags.end(), name);
    return it == flags.end() ? -1 : int(it - flags.begin());
}

std::unique_ptr<AnimationSet> AnimationSet::Parse(const std::string& text, std::string& error) {
    auto parsed = ParseJsonText(text, "animation data", error);
    if (!parsed) return nullptr;
    const Json& root = *parsed;
    auto set = std::make_unique<AnimationSet>();
    try {
        if (!root.is_object())
            throw BadData{"expected an object with clips, flags, states and transitions"};
        ReadClips(root, *set);
        ReadFlags(root, *set);
        // Without states the file is a plain clip set for Animation; defaultState then stays -1,
        // and an Animator given this set does not run.
        if (root.contains("states")) {
            ReadStates(root, *set);
            ReadTransitions(root, *set);
        } else if (root.contains("transitions") || root.contains("defaultState")) {
            throw BadData{"transitions and defaultState need states"};
        }
    } catch (const BadData& bad) {
        error = bad.reason;
        return nullptr;
    }
    return set;
}

std::unique_ptr<AnimationSet> AnimationSet::Load(const std::filesystem::path& file,
                                                 std::string& error) {
    std::string text;
    if (!ReadTextFile(file, text)) {
        error = "cannot read " + file.string();
        return nullptr;
    }
    auto set = Parse(text, error);
    // Parse knows no file name, so it is added here, as in hero.anim.json: clips: expected a list
    // of clips.
    if (!set) error = file.filename().string() + ": " + error;
    return set;
}

}  // namespace hs
