#pragma once
// Assets are files under assets/, loaded once and kept for the whole run.
// An asset type derives from Asset, names its kind in kKind and provides
//   static std::unique_ptr<T> Load(const std::filesystem::path& file, std::string& error);
#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "platform/core/asset_path.h"

namespace hs {

struct Asset {
    virtual ~Asset() = default;
    std::string path;  // relative to the assets folder
};

class AssetCache {
public:
    static AssetCache& Get();
    // A new root forgets what was loaded from the old one.
    void SetRoot(std::filesystem::path root) {
        if (root != root_) cache_.clear();
        root_ = std::move(root);
    }
    const std::filesystem::path& Root() const { return root_; }

    // The asset at `path` (relative to the root), loading it on first use;
    // nullptr with `error` set when the file is missing or unreadable, or the
    // path leads outside the root.
    template <class T>
    const T* Load(const std::string& path, std::string& error) {
        auto key = std::string(T::kKind) + ":" + path;
        if (auto it = cache_.find(key); it != cache_.end())
            return static_cast<const T*>(it->second.get());
        std::optional<std::filesystem::path> file = AssetPathIn(root_, path, error);
        if (!file) return nullptr;
        if (!std::filesystem::is_regular_file(*file)) {
            error = "missing asset \"" + path + "\"";
            return nullptr;
        }
        std::unique_ptr<T> asset = T::Load(*file, error);
        if (!asset) return nullptr;
        asset->path = path;
        const T* p = asset.get();
        cache_[key] = std::move(asset);
        return p;
    }

private:
    std::filesystem::path root_;
    std::map<std::string, std::unique_ptr<Asset>> cache_;
};

}  // namespace hs
