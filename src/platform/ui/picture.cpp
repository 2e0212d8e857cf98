/*
 * Loads a picture from a PNG or from a JSON descriptor, chosen by the end of the file name. A
 * descriptor can give a color, pattern, label and icon, and can name a PNG beside it, which is
 * checked in the same way as one loaded directly. Failures come back as a null picture with the
 * reason in `error`, and a descriptor's own reasons are prefixed with its path. Pixels are not
 * decoded here: the result records which file holds them.
 */
#include "platform/ui/picture.h"

#include "platform/core/asset_path.h"
#include "platform/core/asset_reader.h"
#include "platform/core/json_file.h"
#include "platform/ui/skin.h"

#include <array>
#include <iterator>
#include <nlohmann/json.hpp>

namespace hs {

namespace {

bool EndsWith(const std::string& s, std::string_view suffix) {
    // The size test comes first, since the subtraction would wrap around for a name shorter than
    // the suffix.
    return s.size() >= suffix.size() &&
           s.compare(s.size() - suffix.size(), suffix.size(), suffix) == 0;
}

std::unique_ptr<Picture> LoadPng(const std::filesystem::path& file, std::string& error) {
    static constexpr std::array<unsigned char, 8> kSignature = {0x89, 'P',  'N',  'G',
                                                                '\r', '\n', 0x1a, '\n'};
    std::string bytes;
    if (!ReadFileBytes(file, bytes)) {
        error = "cannot read " + file.string();
        return nullptr;
    }
    // The size test keeps the comparison from running past the end of a short file. The cast
    // matters where char is signed: 0x89 would otherwise compare as a negative number and never
    // match.
    if (bytes.size() < kSignature.size() ||
        !std::equal(kSignature.begin(), kSignature.end(), bytes.begin(),
                    [](unsigned char a, char b) { return static_cast<unsigned char>(b) == a; })) {
        error = file.string() + ": not a PNG file";
        return nullptr;
    }
    // The file path is left empty here; Picture::Load fills it in.
    auto picture = std::make_unique<Picture>();
    picture->source = Picture::Source::Png;
    return picture;
}

// Fills `out` from a parsed descriptor, and `image` with the file name its
// "image" key gives; returns the reason it is refused, or "".
std::string ReadDescriptor(const nlohmann::json& j, Picture& out, std::string& image) {
    if (!j.is_object()) return "a picture descriptor must be an object";
    // The first bad key ends the reading with `out` perhaps partly filled, so the caller must
    // discard it when a reason comes back.
    for (auto& [key, value] : j.items()) {
        if (key == "color") {
            if (!value.is_array() || value.size() != 3) return "\"color\" must be three numbers";
            for (int i = 0; i < 3; ++i) {
                if (!value[i].is_number()) return "\"color\" must be three numbers";
                float c = value[i].get<float>();
                // Both ends are allowed: 0 and 1 pass, 1.5 is refused.
                if (c < 0 || c > 1) return "\"color\" components must be within 0 and 1";
                out.color[i] = c;
            }
        } else if (key == "pattern") {
            // A value that is not a string becomes empty and falls through to the same refusal as
            // an unknown pattern.
            std::string p = value.is_string() ? value.get<std::string>() : "";
            if (p == "solid")
                out.pattern = Picture::Pattern::Solid;
            else if (p == "checker")
                out.pattern = Picture::Pattern::Checker;
            else if (p == "stripes")
                out.pattern = Picture::Pattern::Stripes;
            else
                return "\"pattern\" must be \"solid\", \"checker\" or \"stripes\"";
        } else if (key == "label") {
            if (!value.is_string()) return "\"label\" must be a text";
            out.label = value.get<std::string>();
        } else if (key == "image") {
            // A PNG beside the descriptor, by its bare file name.
            image = value.is_string() ? value.get<std::string>() : "";
            // The suffix test must stay first: it proves the name is not empty, which front()
            // needs. A bare ".png" passes it but is refused for its leading dot, and "art/a.png"
            // for its slash.
            if (!EndsWith(image, ".png") || image.front() == '.' ||
                image.find_first_of("/\\") != std::string::npos)
                return "\"image\" must be the file name of a .png beside the descriptor";
        } else if (key == "icon") {
            if (!value.is_string() || !skin::Icon(value.get<std::string>()))
                return "\"icon\" must name one of the skin's icons";
            out.icon = value.get<std::string>();
        } else {
            // A misspelled key such as "colour" is reported instead of being silently ignored.
            return "unknown key \"" + key + "\"";
        }
    }
    return "";
}

std::unique_ptr<Picture> LoadDescriptor(const std::filesystem::path& file, std::string& error) {
    auto j = ReadJsonFile(file, error);
    if (!j) return nullptr;
    auto picture = std::make_unique<Picture>();
    std::string image;
    if (auto reason = ReadDescriptor(*j, *picture, image); !reason.empty()) {
        error = file.string() + ": " + reason;
        return nullptr;
    }
    if (!image.empty()) {
        // A picture file with the descriptor's label over it.
        std::optional<std::filesystem::path> png =
            AssetPathIn(file.parent_path(), image, error, "the descriptor's folder");
        // LoadPng is called only for its check. The picture it returns is dropped, so the label
        // and color read from the descriptor stay in `picture`.
        if (!png || !LoadPng(*png, error)) {
            // Puts the descriptor's path before the reason, so the message leads back to the file
            // that named the image.
            error = file.string() + ": " + error;
            return nullptr;
        }
        picture->source = Picture::Source::Png;
        // Set to the PNG, not the descriptor, and being filled it is left alone by Picture::Load.
        picture->file = std::move(*png);
    }
    return picture;
}

}  // namespace

std::unique_ptr<Picture> Picture::Load(const std::filesystem::path& file, std::string& error) {
    std::string name = file.filename().string();
    std::unique_ptr<Picture> picture;
    // The comparison is exact, so "A.PNG" is refused. A plain ".json" is refused too: a descriptor
    // needs the whole ".picture.json" ending.
    if (EndsWith(name, ".png"))
        picture = LoadPng(file, error);
    else if (EndsWith(name, ".picture.json"))
        picture = LoadDescriptor(file, error);
    else
        error = file.string() + ": a picture is a .png file or a .picture.json descriptor";
    // Fills the path for a PNG loaded directly and for a descriptor without an image, which then
    // names itself.
    if (picture && picture->file.empty()) picture->file = file;
    return picture;
}

}  // namespace hs
