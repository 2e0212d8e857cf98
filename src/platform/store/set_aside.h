#pragma once
// Moving a damaged store file aside with its SQLite side files (-wal, -shm,
// -journal), so that a kill at any point loses none of them.
//
// A move first writes "<name>.moving" naming its target, then renames the
// side files, then the main file, then removes the note. An open that finds
// the note finishes the move before it touches the store: the log of a store
// being moved aside is never replayed into, or deleted by, a fresh store.
#include <filesystem>
#include <optional>
#include <string>

#include "platform/store/prefs_store.h"

namespace hs {

// The note of a move in progress for the store at `path`.
std::filesystem::path MoveNote(const std::filesystem::path& path);

// Renames the store at `path` and its side files to the first free
// "<name>.broken-N"; returns that name, or nullopt with `error` set. Parts
// that do not exist are skipped, so it also moves side files left without
// their main file.
std::optional<std::filesystem::path> MoveAside(const std::filesystem::path& path,
                                               const StoreFileOps& files, std::string* error);

// What an open must do before it opens `path`: finish a move a kill cut
// short, and move aside a -wal whose main file is gone or empty (SQLite would
// delete it). Returns a line for the log, empty when there was
// nothing to do; `error` is set when it could not be done.
std::string FinishInterruptedMoves(const std::filesystem::path& path, const StoreFileOps& files,
                                   std::string* error);

}  // namespace hs
