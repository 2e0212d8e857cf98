#pragma once
// A picture asset, shown by images. Two kinds of file:
//   *.png            an image file; only its signature is checked here, the
//                    renderer decodes it
//   *.picture.json   a descriptor of our own for flat pictures:
//                    {"color": [r, g, b], "pattern": "solid" | "checker" | "stripes",
//                     "label": "text", "icon": "name", "image": "file.png"}; every
//                    key is optional (white, solid, no label); an icon
//                    (platform/ui/skin.h) is drawn in the colour instead of a flat
//                    picture; an image (a PNG beside the descriptor) makes it that
//                    picture file with the label as its caption
#include <filesystem>
#include <memory>
#include <string>

#include "platform/core/asset.h"
#include "platform/core/math.h"

namespace hs {

struct Picture : Asset {
    static constexpr const char* kKind = "picture";
    static std::unique_ptr<Picture> Load(const std::filesystem::path& file, std::string& error);

    enum class Source { Png, Descriptor };
    enum class Pattern { Solid, Checker, Stripes };

    Source source = Source::Descriptor;
    std::filesystem::path file;  // the PNG the renderer decodes, or the descriptor
    // Descriptor pictures only:
    Vec3 color{1, 1, 1};
    Pattern pattern = Pattern::Solid;
    std::string label;
    std::string icon;
};

}  // namespace hs
