#pragma once
// The folders scene files are read from, in order: the game's assets, then
// the tests' own (tests/assets, given with --test-assets), which hold the
// scenes only the tests use and are never shipped. A relative path names the
// first folder's file that exists, so a test scene is built from the game's
// own includes and templates. Every path stays inside its folder.
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace hs {

class AssetFolders {
public:
    explicit AssetFolders(std::filesystem::path assets, std::filesystem::path testAssets = {});
    // The folder that holds `relative`: the first that has it, else the game's.
    const std::filesystem::path& FolderOf(const std::filesystem::path& relative) const;
    // The file `relative` names in the folder that holds it, or nothing with
    // `error` saying why the path is refused (see AssetPathIn).
    std::optional<std::filesystem::path> Find(const std::string& relative,
                                              std::string& error) const;
    const std::vector<std::filesystem::path>& folders() const { return folders_; }

private:
    std::vector<std::filesystem::path> folders_;
};

}  // namespace hs
