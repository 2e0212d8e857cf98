#pragma once
// The saved-keys store: string keys with 32-bit integer values, kept in one
// SQLite file. A key never written reads as 0, every write is durable when
// SetInt returns, and keys only go away all at once through DeleteAll.
//
// One store is used from one thread at a time; its prepared statements are
// reused between calls.
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>
#include <utility>
#include <vector>

struct sqlite3;
struct sqlite3_stmt;

namespace hs {

// The two file operations of the store that can fail for reasons a test cannot
// stage as root (who ignores permissions): opening the database and renaming a
// damaged one aside. Empty members do the real operation.
struct StoreFileOps {
    // As sqlite3_open_v2 with the default file system.
    std::function<int(const std::filesystem::path& file, sqlite3** db, int flags)> open;
    std::function<void(const std::filesystem::path& from, const std::filesystem::path& to,
                       std::error_code& ec)>
        rename;
};

class PrefsStore {
public:
    using LogFn = std::function<void(const std::string&)>;

    // Opens (creating if needed) the database file `path`, creating its
    // directories. Never throws for a bad file: a damaged store (not a
    // database, failing the integrity check, wrong schema) is renamed with its
    // side files to "<name>.broken-N" next to it, the reason goes to `log`, and
    // a fresh store is used. A store that only cannot be used now (cannot be
    // opened, no permission, read-only, full disk, busy, few file handles) is
    // left where it is, and this run keeps its keys in memory; `log` says so
    // once.
    static std::unique_ptr<PrefsStore> Open(const std::filesystem::path& path, LogFn log,
                                            const StoreFileOps& files = {});
    // A store that keeps nothing past its own lifetime.
    static std::unique_ptr<PrefsStore> OpenInMemory();

    ~PrefsStore();
    PrefsStore(const PrefsStore&) = delete;
    PrefsStore& operator=(const PrefsStore&) = delete;

    // Absent keys read as 0. A failed read is logged and also reads as 0.
    int32_t GetInt(std::string_view key) const;
    bool HasKey(std::string_view key) const;
    // Committed and synced when it returns. A failed write (a full disk, say)
    // is logged and its reason returned; empty when the write is saved.
    std::string SetInt(std::string_view key, int32_t value);
    std::string DeleteAll();
    // Every key with its value, sorted by key bytes. For tools and tests.
    std::vector<std::pair<std::string, int32_t>> All() const;

    // The database file in use; empty when the store lives in memory.
    const std::filesystem::path& path() const { return path_; }
    bool IsInMemory() const { return path_.empty(); }

private:
    struct DbCloser {
        void operator()(sqlite3* db) const;
    };
    struct StmtFinalizer {
        void operator()(sqlite3_stmt* stmt) const;
    };
    using Db = std::unique_ptr<sqlite3, DbCloser>;
    using Stmt = std::unique_ptr<sqlite3_stmt, StmtFinalizer>;

    // Takes ownership of `db`.
    PrefsStore(sqlite3* db, std::filesystem::path path, LogFn log);
    // Creates the table if the database is empty and prepares the statements;
    // returns an error text, empty on success.
    std::string Prepare();
    static std::unique_ptr<PrefsStore> OpenMemory(LogFn log);
    std::optional<int32_t> Lookup(std::string_view key) const;
    void Report(const std::string& what) const;

    // Order matters: the statements are finalized before the connection closes.
    Db db_;
    Stmt get_;
    Stmt set_;
    std::filesystem::path path_;
    LogFn log_;
};

// The user data directory: `override` (--data-dir) when given, else
// $XDG_DATA_HOME/hearthside, else ~/.local/share/hearthside.
std::filesystem::path UserDataDir(const std::optional<std::filesystem::path>& override);

}  // namespace hs
