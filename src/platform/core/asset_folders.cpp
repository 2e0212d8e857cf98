#include "platform/core/asset_folders.h"

namespace hs {

AssetFolders::AssetFolders(std::filesystem::path assets, std::filesystem::path testAssets) {
    folders_.push_back(std::move(assets));
    if (!testAssets.empty()) folders_.push_back(std::move(testAssets));
}

const std::filesystem::path& AssetFolders::FolderOf(const std::filesystem::path& relative) const {
    std::error_code ec;
    for (const auto& folder : folders_)
        if (std::filesystem::exists(folder / relative, ec)) return folder;
    return folders_.front();
}

}  // namespace hs
