#pragma once
// Every path a scene, a template or another asset names is relative to its
// assets folder and must stay inside it: a file reached by "..", by an
// absolute path or through a symbolic link that points out of the folder is
// refused, so a damaged or hostile file cannot read from elsewhere on the disk.
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace hs {

// The file `relative` names inside `folder` (which need not exist), or
// nothing with `error` saying why it is refused. Symbolic links are followed
// on both sides before the check; a link inside the folder that points
// inside it is fine. A missing file inside the folder is accepted: reading it
// fails later with its own message. `folderName` names the folder in the
// reasons.
std::optional<std::filesystem::path> AssetPathIn(const std::filesystem::path& folder,
                                                 const std::string& relative, std::string& error,
                                                 std::string_view folderName = "the assets folder");

}  // namespace hs
