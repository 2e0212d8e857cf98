#pragma once
// Which keys, mouse buttons and gamepad controls answer which axes, buttons
// and keys (docs/controls.md). Read from assets/settings/controls.json; a
// controls.json in the user data directory is applied over it as a JSON merge
// patch (what it names replaces the shipped value; null removes an entry).
// Names of keys and gamepad controls are SDL's, checked when the file is read.
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

namespace hs {

struct Bindings {
    struct Axis {
        std::string name;
        std::vector<std::string> positive, negative;  // keys
        std::string gamepadAxis;                      // "leftx", "lefty", ...
        bool invertGamepad = false;
        std::string mouse;      // "x" or "y": the pointer's motion, up and right positive
        float sensitivity = 1;  // per pixel of mouse motion
    };
    struct Digital {
        std::string name;
        std::vector<std::string> keys, mouse, gamepad;  // mouse: "left", "middle", "right"
    };
    std::vector<Axis> axes;
    std::vector<Digital> buttons;  // "Jump", "Sprint", "Fire1"
    std::vector<Digital> keys;  // named keys beyond the raw keyboard, such as the back key "Escape"

    // Nullopt with `error` naming the entry when the document is refused.
    static std::optional<Bindings> Parse(const nlohmann::json& document, std::string& error);
    // The shipped file changed by the user's file, if there is one. A refused
    // user file is reported in `error` and the shipped bindings are used.
    static std::optional<Bindings> Load(const std::filesystem::path& shipped,
                                        const std::filesystem::path& user, std::string& error);
};

}  // namespace hs
