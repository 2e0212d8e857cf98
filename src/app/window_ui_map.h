#pragma once
// The pressable buttons on screen (those a press on their middle reaches), written as JSON for tests that drive the
// window with real pointer events (tests/window):
//   {"scene": "MainMenu", "frame": 42,
//    "buttons": [{"path": "/Canvas/Play", "x": 600, "y": 400, "w": 160, "h": 60}]}
// Rectangles are window pixels from the top left, as pointer tools count them.
// While a stand-in ad card is up, its close button ("/AdCard/Close") is the
// only entry, since the card takes every press.
#include <filesystem>
#include <string>

namespace hs {

class AdCards;
class UiLayout;

class UiMapWriter {
public:
    explicit UiMapWriter(std::filesystem::path file) : file_(std::move(file)) {}
    // Rewrites the file (atomically) when what it would say has changed.
    void Update(const std::string& scene, long frame, const UiLayout& layout, const AdCards& cards);

private:
    std::filesystem::path file_;
    std::string last_;
};

}  // namespace hs
