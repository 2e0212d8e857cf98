/*
 * Reads the list of shots and checks it whole before the first script runs, so a bad entry stops
 * the work before anything is rendered. Each shot then plays its script, renders the world, reads
 * the pixels back, fits them to its size and writes the file. A shot that fails is reported and
 * counted while the rest go on, and that count settles the exit code.
 */
#include "app/render_pictures.h"

#include <ostream>
#include <system_error>

#include "app/scenario/runner.h"
#include "platform/core/asset_path.h"
#include "platform/core/json_file.h"
#include "platform/render/picture_fit.h"
#include "platform/render/renderer.h"

namespace hs {

namespace {

constexpr double kFrame = 1.0 / 60;
constexpr int kLargestSide = 2048;

// Fills `shot` from one entry of the list; returns the reason it is refused, or "".
std::string ReadShot(const nlohmann::json& j, const std::filesystem::path& picturesDir,
                     PictureShot& shot) {
    if (!j.is_object()) return "a shot must be an object";
    if (!j.contains("script") || !j["script"].is_string()) return "\"script\" must be a file name";
    if (!j.contains("picture") || !j["picture"].is_string())
        return "\"picture\" must be a file name";
    shot.script = j["script"].get<std::string>();
    shot.picture = j["picture"].get<std::string>();
    // The comparison is exact, so a name ending in .PNG is refused.
    if (shot.picture.extension() != ".png") return "\"picture\" must name a .png file";
    std::string refused;
    // Resolved here and kept in the shot, so a refused path fails the list early and writing needs
    // no second check.
    std::optional<std::filesystem::path> file =
        AssetPathIn(picturesDir, shot.picture.string(), refused, "the pictures folder");
    if (!file) return "\"picture\": " + refused;
    shot.file = std::move(*file);
    // A missing size becomes a JSON null, which fails the array test below and gets the same
    // message as a malformed one.
    const auto& size = j.contains("size") ? j["size"] : nlohmann::json();
    if (!size.is_array() || size.size() != 2 || !size[0].is_number_integer() ||
        !size[1].is_number_integer())
        return "\"size\" must be two whole numbers";
    shot.width = size[0].get<int>();
    shot.height = size[1].get<int>();
    // Both ends are allowed: 1 and 2048 pass, 0 and 2049 do not.
    if (shot.width < 1 || shot.height < 1 || shot.width > kLargestSide ||
        shot.height > kLargestSide)
        return "\"size\" must be within 1 and " + std::to_string(kLargestSide);
    return "";
}

}  // namespace

std::optional<std::vector<PictureShot>> ReadPictureShots(const std::filesystem::path& list,
                                                         const std::filesystem::path& picturesDir,
                                                         std::string& error) {
    auto j = ReadJsonFile(list, error);
    if (!j) return std::nullopt;
    if (!j->is_object() || !j->contains("shots") || !(*j)["shots"].is_array()) {
        error = list.string() + ": \"shots\" must be a list";
        return std::nullopt;
    }
    std::vector<PictureShot> shots;
    for (size_t i = 0; i < (*j)["shots"].size(); ++i) {
        PictureShot shot;
        if (auto reason = ReadShot((*j)["shots"][i], picturesDir, shot); !reason.empty()) {
            // Shots are numbered from 0 in the message, and one refused shot refuses the whole
            // list.
            error = list.string() + ": shot " + std::to_string(i) + ": " + reason;
            return std::nullopt;
        }
        shots.push_back(std::move(shot));
    }
    return shots;
}

int RenderPictures(Engine& engine, Renderer& renderer, const std::filesystem::path& list,
                   const std::filesystem::path& picturesDir,
                   const std::function<std::pair<int, int>()>& viewSize, std::ostream& out,
                   std::ostream& err) {
    std::string error;
    auto shots = ReadPictureShots(list, picturesDir, error);
    if (!shots) {
        err << error << '\n';
        return 2;
    }
    int failed = 0;
    for (const PictureShot& shot : *shots) {
        const auto script = list.parent_path() / shot.script;
        if (scenario::RunScenarioFile(engine, script, kFrame, out, err) != 0) {
            err << shot.picture.string() << ": its script " << script.string() << " failed\n";
            ++failed;
            continue;
        }
        // Asked again for each shot, after its script; rendering and reading back must use the
        // same size.
        const auto [w, h] = viewSize();
        renderer.RenderWorld(engine, w, h);
        const Pixels picture = FitPicture(renderer.ReadPixels(w, h), shot.width, shot.height);
        // Tested before the file is touched, so a picture from an earlier run stays as it was.
        if (IsBlank(picture)) {
            err << shot.picture.string() << ": the view is blank, nothing written\n";
            ++failed;
            continue;
        }
        const std::filesystem::path& file = shot.file;
        std::error_code ec;
        // The error code keeps a file system error from throwing; a folder that could not be made
        // shows as a failed write below.
        std::filesystem::create_directories(file.parent_path(), ec);
        if (!WritePng(file, picture)) {
            err << file.string() << ": cannot be written\n";
            ++failed;
            continue;
        }
        out << "Picture written: " << file.string() << '\n';
    }
    // One failed shot is enough for 1, and an empty list gives 0.
    return failed == 0 ? 0 : 1;
}

}  // namespace hs
