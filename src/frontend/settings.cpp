/*
 * Loads the settings in two layers and writes the player's changes back. One table ties each name
 * in the file to a member and its limits, and checking, reading and writing all go through it. The
 * shipped file is applied first and the player's file over it, each taken whole or not at all. A
 * later change is made in memory, saved and then reported to the listener.
 */
#include "frontend/settings.h"

#include <fmt/format.h>
#include <fmt/ranges.h>

#include <algorithm>

#include <fstream>
#include <nlohmann/json.hpp>
#include <system_error>
#include <variant>
#include <vector>

#include "platform/core/broken_name.h"
#include "platform/core/engine.h"
#include "platform/core/json_file.h"
#include "platform/core/log.h"

namespace hs {

namespace {

using Json = nlohmann::json;

// Every setting: its name in the file, where it lives and what it may hold.
struct Entry {
    const char* name;
    // The type of the member pointer also selects the check a value gets and the type it is read
    // as.
    std::variant<float Settings::*, bool Settings::*, int Settings::*, std::string Settings::*>
        member;
    double lowest = 0, highest = 0;         // numbers only
    std::vector<std::string> choices = {};  // texts only
};
// A new row is checked, read and written with no other change here, provided its member has one of
// the four types. Both ends of a range are allowed. A number without bounds would accept only 0,
// since both default to 0.
const Entry kEntries[] = {
    {"masterVolume", &Settings::masterVolume, 0, 1},
    {"musicVolume", &Settings::musicVolume, 0, 1},
    {"soundVolume", &Settings::soundVolume, 0, 1},
    {"fullscreen", &Settings::fullscreen},
    {"vsync", &Settings::vsync},
    {"frameCap", &Settings::frameCap, 0, 1000},
    {"interfaceScale", &Settings::interfaceScale, 0.5, 2},
    {"pauseOnFocusLoss", &Settings::pauseOnFocusLoss},
    {"quality", &Settings::quality, 0, 0, {"auto", "low", "medium", "high"}},
    {"gles", &Settings::gles},
};

// Why `v` cannot go into `e`, or nothing.
std::string Check(const Entry& e, const Json& v) {
    if (std::holds_alternative<std::string Settings::*>(e.member)) {
        if (v.is_string() &&
            std::find(e.choices.begin(), e.choices.end(), v.get<std::string>()) != e.choices.end())
            return "";
        return fmt::format("{}: expected one of {}, got {}", e.name, fmt::join(e.choices, ", "),
                           v.dump());
    }
    if (std::holds_alternative<bool Settings::*>(e.member))
        return v.is_boolean() ? ""
                              : fmt::format("{}: expected true or false, got {}", e.name, v.dump());
    const bool whole = std::holds_alternative<int Settings::*>(e.member);
    // The type is tested first, because get<double>() throws on a text. For "frameCap", 60 passes,
    // while 60.0 is refused as not whole and 1001 as too high.
    if (!v.is_number() || (whole && !v.is_number_integer()) || v.get<double>() < e.lowest ||
        v.get<double>() > e.highest)
        return fmt::format("{}: expected a {} from {} to {}, got {}", e.name,
                           whole ? "whole number" : "number", e.lowest, e.highest, v.dump());
    return "";
}

// What a file can give: its settings over `base`, or the reason it cannot.
bool ApplyFile(const std::filesystem::path& file, Settings& base, std::string& error) {
    auto doc = ReadJsonFile(file, error);
    if (!doc) return false;
    bool applied = false;
    try {
        applied = base.Apply(*doc, error);
    } catch (const Json::exception& e) {
        // Apply checks each value before it reads it; should one slip
        // through, the file is refused rather than the game ended.
        error = e.what();
    }
    if (!applied) {
        // The path goes in front so that the log shows which of the two files was refused.
        error = file.string() + ": " + error;
        return false;
    }
    return true;
}

}  // namespace

bool Settings::Apply(const Json& doc, std::string& error) {
    if (!doc.is_object()) {
        error = "expected an object of settings, got " + doc.dump();
        return false;
    }
    // Values go into a copy, so a refusal halfway changes nothing: {"fullscreen": false,
    // "quality": "ultra"} leaves both settings as they were. Names the document omits keep their
    // present value, which is what lets one file lie over another.
    Settings next = *this;
    for (auto& [key, value] : doc.items()) {
        const Entry* entry = nullptr;
        for (const Entry& e : kEntries)
            if (key == e.name) entry = &e;
        // A misspelt name refuses the whole document instead of being passed over.
        if (!entry) {
            error = fmt::format("unknown setting \"{}\"", key);
            return false;
        }
        if (error = Check(*entry, value); !error.empty()) return false;
        std::visit(
            [&next, &value = value](auto member) {
                // `next.*member` has a reference type; get() needs the plain type behind it.
                next.*member = value.get<std::remove_reference_t<decltype(next.*member)>>();
            },
            entry->member);
    }
    *this = next;
    return true;
}

Json Settings::ToJson() const {
    Json doc = Json::object();
    for (const Entry& e : kEntries)
        std::visit(
            [&](auto member) {
                // fmt gives the shortest digits that read back as the same float, and these are
                // then stored as a double.
                if constexpr (std::is_same_v<decltype(member), float Settings::*>)
                    doc[e.name] = std::stod(
                        fmt::format("{}", this->*member));  // 0.3, not 0.30000001192092896
                else
                    doc[e.name] = this->*member;
            },
            e.member);
    return doc;
}

UserSettings::UserSettings(const std::filesystem::path& shipped, const std::filesystem::path& user)
    : user_(user) {
    std::string error;
    // On failure `settings_` keeps its initial values, and the player's file is still tried.
    if (!ApplyFile(shipped, settings_, error))
        LogLine("Settings: the defaults cannot be used: {}", error);
    // A missing player's file is normal and logs nothing. A refused one leaves the shipped values
    // untouched and is remembered, so that Save does not overwrite it.
    if (!user.empty() && std::filesystem::exists(user) && !ApplyFile(user, settings_, error)) {
        LogLine("Settings: {}; the defaults are used", error);
        userRefused_ = true;
    }
}

// Without a data directory the user path is empty, which turns off both reading and saving of the
// player's file.
UserSettings::UserSettings(Engine& engine)
    : UserSettings(engine.config().assetsDir / "settings" / "settings.json",
                   engine.config().dataDir.empty() ? std::filesystem::path()
                                                   : engine.config().dataDir / "settings.json") {}

// `edit` has to stay within the limits of the table: values are not checked here, and a saved file
// with one outside them is refused whole at the next start.
void UserSettings::Change(const std::function<void(Settings&)>& edit) {
    edit(settings_);
    ++revision_;
    Save();
    // Runs even if the save failed, because the new values hold in memory all the same.
    if (onChange) onChange(settings_);
}

void UserSettings::Save() {
    if (user_.empty()) return;
    std::error_code ec;
    // Looked for again because the refused file may have been removed since the start; then there
    // is nothing to set aside.
    if (userRefused_ && std::filesystem::exists(user_, ec)) {
        // The player's file is set aside, never overwritten: while it cannot
        // be, the changes stay in memory.
        std::optional<std::filesystem::path> aside = FreeBrokenName(user_);
        if (aside) std::filesystem::rename(user_, *aside, ec);
        if (!aside || ec) {
            LogLine("Settings could not be saved: {} cannot be set aside: {}", user_.string(),
                    aside ? ec.message() : "no free name");
            // `userRefused_` is still set, so the next change tries to set the file aside again.
            return;
        }
        LogLine("Settings: the refused file is kept as {}", aside->string());
    }
    userRefused_ = false;
    // A whole new file, then a rename: a crash mid-write leaves the old one.
    const std::filesystem::path next = user_.string() + ".new";
    {
        // The inner block closes the stream before the rename, which Windows can refuse for an
        // open file.
        std::ofstream out(next, std::ios::trunc);
        out << settings_.ToJson().dump(2) << "\n";
        // Flushing brings a write error, such as a full disk, to light before the old file is
        // replaced.
        if (!out.flush()) {
            LogLine("Settings could not be saved: {}", next.string());
            return;
        }
    }
    std::filesystem::rename(next, user_, ec);
    if (ec) LogLine("Settings could not be saved: {}: {}", user_.string(), ec.message());
}

}  // namespace hs
