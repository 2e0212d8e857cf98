#pragma once
// Helpers for the saved-key store tests: a store in a temporary folder, raw
// file access, child processes killed with SIGKILL, and the failures a test
// cannot stage for real as root (who ignores permissions).
#include <signal.h>
#include <sqlite3.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/store/prefs_store.h"

namespace hs::store_testing {

namespace fs = std::filesystem;

inline std::string ReadBytes(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

inline void WriteBytes(const fs::path& p, const std::string& bytes) {
    std::ofstream(p, std::ios::binary | std::ios::trunc) << bytes;
}

inline std::string RandomBytes(size_t n) {
    std::mt19937 gen(7);
    std::string out(n, '\0');
    for (char& c : out) c = char(gen());
    return out;
}

// Runs SQL on a database file through SQLite directly, for files the store did not write.
inline bool RunSql(const fs::path& p, const char* sql) {
    sqlite3* db = nullptr;
    bool ok = sqlite3_open(p.c_str(), &db) == SQLITE_OK &&
              sqlite3_exec(db, sql, nullptr, nullptr, nullptr) == SQLITE_OK;
    sqlite3_close(db);
    return ok;
}

// Everything under `dir`, as sorted relative paths.
inline std::vector<std::string> Listing(const fs::path& dir) {
    std::vector<std::string> names;
    for (const auto& entry : fs::recursive_directory_iterator(dir))
        names.push_back(entry.path().lexically_relative(dir));
    std::sort(names.begin(), names.end());
    return names;
}

inline int WaitFor(pid_t pid) {
    int status = 0;
    while (waitpid(pid, &status, 0) < 0 && errno == EINTR) {
    }
    return status;
}

// Forks a child that runs `body` and then kills itself with SIGKILL, so
// nothing after `body` runs (no destructor, no exit handler). A body that
// returns false fails the test.
inline void RunThenKill(const std::function<bool()>& body) {
    const pid_t pid = fork();
    ASSERT_GE(pid, 0);
    if (pid == 0) {
        if (!body()) _exit(1);
        raise(SIGKILL);
        _exit(1);
    }
    const int status = WaitFor(pid);
    ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL)
        << "the child failed before it was killed";
}

// Opens as the store does, then runs `then` on the new connection.
inline StoreFileOps AfterOpen(std::function<void(sqlite3*)> then) {
    StoreFileOps files;
    files.open = [then](const fs::path& p, sqlite3** out, int flags) {
        const int rc = sqlite3_open_v2(p.c_str(), out, flags, nullptr);
        if (rc == SQLITE_OK) then(*out);
        return rc;
    };
    return files;
}

// The disk is full: the file cannot grow past the pages it has when opened.
inline StoreFileOps DiskFull() {
    return AfterOpen([](sqlite3* db) {
        // SQLite raises a limit below the current size to the current size.
        sqlite3_exec(db, "PRAGMA max_page_count=1", nullptr, nullptr, nullptr);
    });
}

class StoreTest : public ::testing::Test {
protected:
    void SetUp() override {
        std::string tmpl = (fs::temp_directory_path() / "hs-store-XXXXXX").string();
        ASSERT_NE(mkdtemp(tmpl.data()), nullptr);
        dir_ = tmpl;
        db_path_ = dir_ / "prefs.db";
    }
    void TearDown() override {
        std::error_code ec;
        fs::remove_all(dir_, ec);
    }
    std::unique_ptr<PrefsStore> Open(const fs::path& path, const StoreFileOps& files = {}) {
        return PrefsStore::Open(
            path, [this](const std::string& line) { log_.push_back(line); }, files);
    }
    std::unique_ptr<PrefsStore> Open() { return Open(db_path_); }

    fs::path dir_;
    fs::path db_path_;
    std::vector<std::string> log_;
};

}  // namespace hs::store_testing
