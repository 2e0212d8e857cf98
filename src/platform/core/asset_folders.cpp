/*
 * Picks the folder a relative path is read from, then leaves the check that it stays inside to
 * AssetPathIn.
 */
#include "platform/core/asset_folders.h"

#include "platform/core/asset_path.h"

namespace hs {

AssetFolders::AssetFolders(std::filesystem::path assets, std::filesystem::path testAssets) {
    folders_.push_back(std::move(assets));
    if (!testAssets.empty()) folders_.push_back(std::move(testAssets));
}

const std::filesystem::path& AssetFolders::FolderOf(const std::filesystem::path& relative) const {
    std::error_code ec;
    // A lookup that fails counts as not found. The constructor always adds the game's folder, so
    // front() is valid.
    for (const auto& folder : folders_)
        if (std::filesystem::exists(folder / relative, ec)) return folder;
    return folders_.front();
}

std::optional<std::filesystem::path> AssetFolders::Find(const std::string& relative,
                                                        std::string& error) const {
    return AssetPathIn(FolderOf(relative), relative, error);
}

}  // namespace hs
