#include "platform/core/asset_path.h"

#include <algorithm>

namespace hs {

namespace {

// `path` with its links resolved as far as it exists, without a trailing
// separator (which would count as one more, empty, component).
std::optional<std::filesystem::path> Resolved(const std::filesystem::path& path,
                                              std::error_code& ec) {
    std::filesystem::path r = std::filesystem::weakly_canonical(path, ec);
    if (ec) return std::nullopt;
    if (!r.has_filename() && r.has_parent_path() && r != r.root_path()) r = r.parent_path();
    return r;
}

}  // namespace

std::optional<std::filesystem::path> AssetPathIn(const std::filesystem::path& folder,
                                                 const std::string& relative, std::string& error,
                                                 std::string_view folderName) {
    const std::string quoted = "asset path \"" + relative + "\"";
    if (relative.empty()) {
        error = "an asset path is empty";
        return std::nullopt;
    }
    // The system would stop reading the name at the NUL, so the file opened
    // would not be the one checked.
    if (relative.find('\0') != std::string::npos) {
        error = quoted + " holds a NUL character";
        return std::nullopt;
    }
    const std::filesystem::path rel(relative);
    if (rel.has_root_path()) {
        error = quoted + " is absolute; asset paths are relative to " + std::string(folderName);
        return std::nullopt;
    }
    std::filesystem::path file = folder / rel;
    std::error_code ec;
    auto root = Resolved(folder, ec);
    auto target = root ? Resolved(file, ec) : std::nullopt;
    if (!target) {
        error = quoted + " cannot be resolved: " + ec.message();
        return std::nullopt;
    }
    // Inside when the folder's components begin the file's.
    auto [r, t] = std::mismatch(root->begin(), root->end(), target->begin(), target->end());
    if (r != root->end()) {
        error = quoted + " leads outside " + std::string(folderName);
        return std::nullopt;
    }
    return file;
}

}  // namespace hs
