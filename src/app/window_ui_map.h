#pragma once
// The pressable buttons on screen (those a press on their middle reaches), written as JSON for
// tests that drive the window with real pointer events (tests/window):
//   {"scene": "MainMenu", "frame": 42,
//    "buttons": [{"path": "/Canvas/Play", "text": "Play", "x": 600, "y": 400, "w": 160, "h": 60}],
//    "focused": "/Canvas/Play", "stopped": false}
// "sliders" lists the sliders on screen the same way, each with its "value".
// `focused` is the button with the keyboard's focus ("" for none); `stopped`
// says the game speed is 0 (a panel waits for the player).
// Rectangles are window pixels from the top left, as pointer tools count them.
// While a stand-in ad card is up, its close button ("/AdCard/Close") is the
// only entry, since the card takes every press.
#include <filesystem>
#include <string>

namespace hs {

class AdCards;
class Object;
class UiLayout;

class UiMapWriter {
public:
    explicit UiMapWriter(std::filesystem::path file) : file_(std::move(file)) {}
    // Rewrites the file (atomically) when what it would say has changed.
    void Update(const std::string& scene, long frame, const UiLayout& layout, const AdCards& cards,
                const Object* focused, bool stopped);

private:
    std::filesystem::path file_;
    std::string last_;
};

}  // namespace hs
