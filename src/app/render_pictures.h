#pragma once
// The pictures the game takes of its own world (the level cards, the
// speakers' portraits, the shop's cars). A list of shots names, for each
// picture, a scenario script that sets the view up (a level started, a
// camera placed) and the picture's size; the renderer then draws the
// cameras alone, without the interface, and the view's middle, cut to the
// picture's shape and scaled down, is written as a PNG.
#include <filesystem>
#include <functional>
#include <iosfwd>
#include <optional>
#include <string>
#include <vector>

namespace hs {

class Engine;
class Renderer;

struct PictureShot {
    std::filesystem::path script;   // relative to the list's folder
    std::filesystem::path picture;  // relative to the pictures folder, a .png
    std::filesystem::path file;     // the picture's file, inside the pictures folder
    int width = 0, height = 0;
};

// The list's shots, or nothing with `error` saying why it is refused (a
// picture that would be written outside `picturesDir` among them):
//   {"shots": [{"script": "level00.scn", "picture": "levels/level00.png", "size": [320, 180]}]}
std::optional<std::vector<PictureShot>> ReadPictureShots(const std::filesystem::path& list,
                                                         const std::filesystem::path& picturesDir,
                                                         std::string& error);

// Plays each shot's script in `engine`, renders the end of it at the size
// `viewSize` gives and writes its picture under `picturesDir`. A shot whose
// script fails, or whose view is blank, is reported and written nowhere.
// Returns the exit code: 0 when every picture was written, 1 otherwise, 2
// when the list cannot be read.
int RenderPictures(Engine& engine, Renderer& renderer, const std::filesystem::path& list,
                   const std::filesystem::path& picturesDir,
                   const std::function<std::pair<int, int>()>& viewSize, std::ostream& out,
                   std::ostream& err);

}  // namespace hs
