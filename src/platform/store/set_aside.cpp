#include "platform/store/set_aside.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstring>
#include <fstream>
#include <string_view>
#include <system_error>

#include <fmt/format.h>

#include "platform/core/broken_name.h"

namespace hs {
namespace {

namespace fs = std::filesystem;

// SQLite's side files belong to the database they sit next to. They move
// before the main file: until the main file has moved, the store is still
// found at its own name and the note says where its side files went.
constexpr std::string_view kSideFiles[] = {"-wal", "-shm", "-journal"};
constexpr std::string_view kBroken = ".broken-";
constexpr size_t kMaxNoteBytes = 4096;

bool Exists(const fs::path& p) {
    std::error_code ec;
    return fs::exists(fs::symlink_status(p, ec));
}

fs::path WithSuffix(const fs::path& p, std::string_view suffix) {
    return fs::path(p.native() + std::string(suffix));
}

void Rename(const StoreFileOps& files, const fs::path& from, const fs::path& to,
            std::error_code& ec) {
    if (files.rename)
        files.rename(from, to, ec);
    else
        fs::rename(from, to, ec);
}

// Makes the renames and the note in `dir` survive a power cut, in order.
// Best effort: a folder that cannot be synced still has the changes made.
void SyncFolder(const fs::path& dir) {
    const int fd = ::open(dir.empty() ? "." : dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;
    ::fsync(fd);
    ::close(fd);
}

bool WriteNote(const fs::path& note, const std::string& text, std::string* error) {
    const int fd = ::open(note.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    bool ok = fd >= 0 && ::write(fd, text.data(), text.size()) == ssize_t(text.size()) &&
              ::fsync(fd) == 0;
    if (!ok) *error = fmt::format("cannot write {}: {}", note.string(), std::strerror(errno));
    if (fd >= 0) ::close(fd);
    if (!ok) {
        std::error_code ec;
        fs::remove(note, ec);
    }
    return ok;
}

// The target a note names, if it is one MoveAside writes: "<name>.broken-N"
// beside the store. Anything else is ignored, so a stray file cannot send the
// store anywhere else.
std::optional<fs::path> ReadNote(const fs::path& path) {
    std::ifstream in(MoveNote(path), std::ios::binary);
    std::string text(kMaxNoteBytes, '\0');
    in.read(text.data(), std::streamsize(text.size()));
    text.resize(size_t(in.gcount()));
    const std::string prefix = path.filename().string() + std::string(kBroken);
    if (text.size() <= prefix.size() || text.compare(0, prefix.size(), prefix) != 0)
        return std::nullopt;
    if (!std::all_of(text.begin() + ptrdiff_t(prefix.size()), text.end(),
                     [](unsigned char c) { return std::isdigit(c); }))
        return std::nullopt;
    return path.parent_path() / text;
}

void RemoveNote(const fs::path& path) {
    std::error_code ec;
    fs::remove(MoveNote(path), ec);
    SyncFolder(path.parent_path());
}

// Renames every part of the store still at `path` to `target`, side files
// first, and removes the note once all are there. Never replaces a file.
// `moved_any` tells whether anything was renamed.
bool FinishMove(const fs::path& path, const fs::path& target, const StoreFileOps& files,
                bool* moved_any, std::string* error) {
    auto move = [&](std::string_view suffix) {
        const fs::path from = WithSuffix(path, suffix), to = WithSuffix(target, suffix);
        if (!Exists(from)) return true;
        if (Exists(to)) {
            *error = fmt::format("{} already exists", to.string());
            return false;
        }
        std::error_code ec;
        Rename(files, from, to, ec);
        if (ec) {
            *error = fmt::format("cannot rename {}: {}", from.string(), ec.message());
            return false;
        }
        *moved_any = true;
        return true;
    };
    for (std::string_view side : kSideFiles)
        if (!move(side)) return false;
    if (!move("")) return false;
    SyncFolder(path.parent_path());
    RemoveNote(path);
    return true;
}

bool IsMissingOrEmpty(const fs::path& p) {
    std::error_code ec;
    const auto status = fs::symlink_status(p, ec);
    if (!fs::exists(status)) return true;
    return fs::is_regular_file(status) && fs::file_size(p, ec) == 0 && !ec;
}

bool HasBytes(const fs::path& p) {
    std::error_code ec;
    return fs::is_regular_file(fs::symlink_status(p, ec)) && fs::file_size(p, ec) > 0 && !ec;
}

}  // namespace

fs::path MoveNote(const fs::path& path) { return WithSuffix(path, ".moving"); }

std::optional<fs::path> MoveAside(const fs::path& path, const StoreFileOps& files,
                                  std::string* error) {
    const std::optional<fs::path> target = FreeBrokenName(path, kSideFiles);
    if (!target) {
        *error = "no free name to move it to";
        return std::nullopt;
    }
    if (!WriteNote(MoveNote(path), target->filename().string(), error)) return std::nullopt;
    SyncFolder(path.parent_path());
    bool moved_any = false;
    if (FinishMove(path, *target, files, &moved_any, error)) return target;
    // With nothing moved yet the store is whole where it was; a partial
    // move keeps its note for the next open to finish.
    if (!moved_any) RemoveNote(path);
    return std::nullopt;
}

std::string FinishInterruptedMoves(const fs::path& path, const StoreFileOps& files,
                                   std::string* error) {
    std::string said;
    if (Exists(MoveNote(path))) {
        if (std::optional<fs::path> target = ReadNote(path)) {
            bool moved_any = false;
            if (!FinishMove(path, *target, files, &moved_any, error)) return said;
            said = fmt::format("finished moving {} aside to {}", path.string(), target->string());
        } else {
            // MoveAside renames nothing before its note is complete.
            RemoveNote(path);
        }
    }

    // A rollback journal of a missing or empty database holds nothing to
    // restore, but a log holds committed writes.
    const fs::path log = WithSuffix(path, "-wal");
    if (!IsMissingOrEmpty(path) || !HasBytes(log)) return said;
    std::optional<fs::path> moved = MoveAside(path, files, error);
    if (!moved) return said;
    if (!said.empty()) said += "; ";
    said += fmt::format("{} had no store beside it; moved it to {}", log.string(),
                        WithSuffix(*moved, "-wal").string());
    return said;
}

}  // namespace hs
