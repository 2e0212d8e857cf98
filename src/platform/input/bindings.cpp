/*
 * Turns controls documents into a Bindings value, accepting a document whole or refusing it with a
 * message. Load reads the shipped file, lays the user's file over a copy and passes the result to
 * Parse, which hands each section to Section with the parser for its entries. Inside these parsers
 * an empty string means success, and any other string is the error, which gains context on its way
 * up. Names of keys and gamepad controls are tested against SDL's own lookups, so later code can
 * convert them without checking again.
 */
#include "platform/input/bindings.h"

#include <fstream>

#include <SDL.h>
#include <nlohmann/json.hpp>

#include "platform/core/json_file.h"

namespace hs {

namespace {

using nlohmann::json;

// Reads a list of names, each checked by `valid`; "" when all is well.
std::string Names(const json& entry, const char* key, bool (*valid)(const std::string&),
                  std::vector<std::string>& out) {
    // The key is optional, and it must be tested first because operator[] on a const json object
    // may not be used with a missing key.
    if (!entry.contains(key)) return "";
    const json& list = entry[key];
    if (!list.is_array()) return std::string("\"") + key + "\" must be a list of names";
    for (const json& n : list) {
        if (!n.is_string()) return std::string("\"") + key + "\" must be a list of names";
        std::string name = n.get<std::string>();
        if (!valid(name)) return std::string("unknown name \"") + name + "\" in \"" + key + "\"";
        // Names read before a bad one stay in `out`; this does no harm because Section drops the
        // whole item on an error.
        out.push_back(name);
    }
    return "";
}

bool ValidKey(const std::string& n) { return SDL_GetKeyFromName(n.c_str()) != SDLK_UNKNOWN; }
bool ValidMouse(const std::string& n) { return n == "left" || n == "middle" || n == "right"; }
bool ValidPadButton(const std::string& n) {
    return SDL_GameControllerGetButtonFromString(n.c_str()) != SDL_CONTROLLER_BUTTON_INVALID;
}
bool ValidPadAxis(const std::string& n) {
    return SDL_GameControllerGetAxisFromString(n.c_str()) != SDL_CONTROLLER_AXIS_INVALID;
}

// Absent fields keep the defaults of Bindings::Axis, so {"positive": ["D"]} gives an axis with
// sensitivity 1 and no gamepad or mouse source.
std::string ParseAxis(const std::string& name, const json& e, Bindings::Axis& a) {
    if (!e.is_object()) return "must be an object";
    a.name = name;
    if (auto err = Names(e, "positive", ValidKey, a.positive); !err.empty()) return err;
    if (auto err = Names(e, "negative", ValidKey, a.negative); !err.empty()) return err;
    if (e.contains("gamepad")) {
        // The type test must come first, since get<std::string>() throws on a value that is not a
        // string.
        if (!e["gamepad"].is_string() || !ValidPadAxis(e["gamepad"].get<std::string>()))
            return "\"gamepad\" must name a gamepad axis (leftx, lefty, rightx, righty, ...)";
        a.gamepadAxis = e["gamepad"].get<std::string>();
    }
    if (e.contains("invertGamepad")) {
        if (!e["invertGamepad"].is_boolean()) return "\"invertGamepad\" must be true or false";
        a.invertGamepad = e["invertGamepad"].get<bool>();
    }
    if (e.contains("mouse")) {
        // A value that is not a string becomes "", which then fails the same test as a wrong
        // letter.
        std::string m = e["mouse"].is_string() ? e["mouse"].get<std::string>() : "";
        if (m != "x" && m != "y") return "\"mouse\" must be \"x\" or \"y\"";
        a.mouse = m;
    }
    if (e.contains("sensitivity")) {
        if (!e["sensitivity"].is_number()) return "\"sensitivity\" must be a number";
        a.sensitivity = e["sensitivity"].get<float>();
    }
    return "";
}

std::string ParseDigital(const std::string& name, const json& e, Bindings::Digital& d) {
    if (!e.is_object()) return "must be an object";
    d.name = name;
    if (auto err = Names(e, "keys", ValidKey, d.keys); !err.empty()) return err;
    if (auto err = Names(e, "mouse", ValidMouse, d.mouse); !err.empty()) return err;
    return Names(e, "gamepad", ValidPadButton, d.gamepad);
}

// Prefixes an entry's error with its place: an unknown key Foo under Jump is reported as
// buttons/Jump: unknown name "Foo" in "keys". The first error ends the section.
template <class T, class Fn>
std::string Section(const json& doc, const char* key, std::vector<T>& out, Fn parse) {
    if (!doc.contains(key)) return "";
    if (!doc[key].is_object()) return std::string("\"") + key + "\" must be an object";
    for (auto& [name, entry] : doc[key].items()) {
        T item;
        if (auto err = parse(name, entry, item); !err.empty())
            return std::string(key) + "/" + name + ": " + err;
        out.push_back(std::move(item));
    }
    return "";
}

}  // namespace

std::optional<Bindings> Bindings::Parse(const json& doc, std::string& error) {
    if (!doc.is_object()) {
        error = "the controls must be an object";
        return std::nullopt;
    }
    // A misspelt section would otherwise be passed over silently, as Section treats a missing key
    // as an empty section.
    for (auto& [key, value] : doc.items()) {
        if (key != "axes" && key != "buttons" && key != "keys") {
            error = "unknown section \"" + key + "\" (axes, buttons, keys)";
            return std::nullopt;
        }
    }
    Bindings b;
    error = Section(doc, "axes", b.axes, ParseAxis);
    // Each section runs only if those before it succeeded, so `error` holds the first failure and
    // is empty on success.
    if (error.empty()) error = Section(doc, "buttons", b.buttons, ParseDigital);
    if (error.empty()) error = Section(doc, "keys", b.keys, ParseDigital);
    if (!error.empty()) return std::nullopt;
    return b;
}

// A result does not mean `error` is empty: when the user's file is refused, the shipped bindings
// are returned together with the reason.
std::optional<Bindings> Bindings::Load(const std::filesystem::path& shipped,
                                       const std::filesystem::path& user, std::string& error) {
    auto base = ReadJsonFile(shipped, error);
    if (!base) return std::nullopt;
    if (std::filesystem::is_regular_file(user)) {
        std::string userError;
        if (auto changes = ReadJsonFile(user, userError)) {
            // The patch goes onto a copy so that `base` remains intact for the fallback. Objects
            // merge field by field but lists are replaced whole: a user's "keys" for Jump replaces
            // the shipped keys and leaves its "gamepad" list alone.
            json merged = *base;
            merged.merge_patch(*changes);
            if (auto b = Parse(merged, userError)) return b;
        }
        error = user.string() + " is not used: " + userError;
    }
    // A separate string keeps the message about the user's file in `error` unless the shipped
    // document fails too.
    std::string shippedError;
    auto b = Parse(*base, shippedError);
    if (!b) error = shipped.string() + ": " + shippedError;
    return b;
}

}  // namespace hs
