#pragma once
// Files other than JSON that scenes may copy as templates: a source turns
// one (a model file, say) into the object entry a JSON template would hold.
// A template path may pick one part of such a file after a '#'
// ("models/town.glb#Bench"). Sources register once, at start-up.
#include <functional>
#include <string>
#include <string_view>

#include <nlohmann/json_fwd.hpp>

namespace hs {

// Fills `entry` with the object entry for `part` of the file at `path`
// (relative to the assets folder; `part` empty for the whole file), or
// returns false with the reason in `error`.
using TemplateSource = std::function<bool(const std::string& path, const std::string& part,
                                          nlohmann::json& entry, std::string& error)>;

void AddTemplateSource(std::string extension, TemplateSource source);
// The source for a path by its extension (".glb"), nullptr for JSON files.
const TemplateSource* FindTemplateSource(std::string_view path);

}  // namespace hs
