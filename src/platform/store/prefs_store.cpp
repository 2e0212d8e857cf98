#include "platform/store/prefs_store.h"

#include <pwd.h>
#include <sqlite3.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <limits>
#include <stdexcept>
#include <system_error>
#include <utility>

#include <fmt/format.h>

#include "platform/store/set_aside.h"

namespace hs {
namespace {

namespace fs = std::filesystem;

constexpr int kBusyTimeoutMs = 2000;

constexpr const char* kCreateTable =
    "CREATE TABLE IF NOT EXISTS prefs("
    "key TEXT PRIMARY KEY NOT NULL, value INTEGER NOT NULL) WITHOUT ROWID";

// Owns a connection until it is handed to a store.
struct Conn {
    sqlite3* db = nullptr;
    Conn() = default;
    Conn(const Conn&) = delete;
    Conn& operator=(const Conn&) = delete;
    ~Conn() {
        if (db) sqlite3_close_v2(db);
    }
    sqlite3* Release() { return std::exchange(db, nullptr); }
};

// Resets a reused statement when a call is done with it.
struct ResetOnExit {
    sqlite3_stmt* stmt;
    ~ResetOnExit() { sqlite3_reset(stmt); }
};

std::string ErrorText(sqlite3* db, int rc) {
    const char* msg = db ? sqlite3_errmsg(db) : sqlite3_errstr(rc);
    return fmt::format("{} (code {})", msg ? msg : "unknown error", rc);
}

std::string ColumnText(sqlite3_stmt* stmt, int col) {
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(stmt, col));
    return text ? std::string(text, size_t(sqlite3_column_bytes(stmt, col))) : std::string();
}

// Values are only written by SetInt, but the file is outside our control.
int32_t ColumnValue(sqlite3_stmt* stmt, int col) {
    return int32_t(std::clamp<int64_t>(sqlite3_column_int64(stmt, col),
                                       std::numeric_limits<int32_t>::min(),
                                       std::numeric_limits<int32_t>::max()));
}

// Binds a key as text. An empty view may have a null data pointer, which
// SQLite would bind as NULL rather than as the empty key.
int BindKey(sqlite3_stmt* stmt, std::string_view key) {
    return sqlite3_bind_text64(stmt, 1, key.data() ? key.data() : "", key.size(), SQLITE_TRANSIENT,
                               SQLITE_UTF8);
}

// Runs one statement, handing each result row to `row`; returns the final
// result code (SQLITE_OK when every step succeeded).
template <class RowFn>
int Query(sqlite3* db, const char* sql, RowFn&& row) {
    sqlite3_stmt* raw = nullptr;
    int rc = sqlite3_prepare_v2(db, sql, -1, &raw, nullptr);
    if (rc != SQLITE_OK) return rc;
    while ((rc = sqlite3_step(raw)) == SQLITE_ROW) row(raw);
    sqlite3_finalize(raw);
    return rc == SQLITE_DONE ? SQLITE_OK : rc;
}

// Damage to the file itself, as opposed to the disk, the folder, the file
// handles or another process being in the way for now (cannot open, full,
// busy, read-only, I/O error): only damage moves a store aside. A file that
// is a database but not ours (other tables, other columns) counts as damage,
// since no later run could use it either.
bool IsDamage(int rc) {
    switch (rc & 0xff) {
        case SQLITE_NOTADB:
        case SQLITE_CORRUPT:
        case SQLITE_FORMAT:
            return true;
        default:
            return false;
    }
}

struct Attempt {
    sqlite3* db = nullptr;  // owned by the caller on success
    bool damaged = false;   // the file exists and must be moved aside
    std::string reason;
};

// The table must have exactly the columns the statements rely on.
bool PrefsTableHasOurColumns(sqlite3* db, int* rc) {
    struct Column {
        std::string name, type;
        bool not_null, key;
    };
    std::vector<Column> cols;
    *rc = Query(db, "PRAGMA table_info(prefs)", [&](sqlite3_stmt* s) {
        std::string type = ColumnText(s, 2);
        std::transform(type.begin(), type.end(), type.begin(),
                       [](unsigned char c) { return char(std::toupper(c)); });
        cols.push_back(
            {ColumnText(s, 1), type, sqlite3_column_int(s, 3) != 0, sqlite3_column_int(s, 5) == 1});
    });
    if (*rc != SQLITE_OK || cols.size() != 2) return false;
    const Column& key = cols[0].name == "key" ? cols[0] : cols[1];
    const Column& value = cols[0].name == "key" ? cols[1] : cols[0];
    return key.name == "key" && key.type == "TEXT" && key.key && value.name == "value" &&
           value.type == "INTEGER" && value.not_null && !value.key;
}

int OpenDb(const StoreFileOps& files, const fs::path& path, sqlite3** db, int flags) {
    return files.open ? files.open(path, db, flags)
                      : sqlite3_open_v2(path.c_str(), db, flags, nullptr);
}

// Opens `path` and checks it is a sound store, without writing to it until
// the checks pass, so a file that fails them keeps its bytes.
Attempt OpenFile(const fs::path& path, const StoreFileOps& files) {
    std::error_code ec;
    const bool existed = fs::exists(fs::symlink_status(path, ec));
    Attempt out;
    auto fail = [&](int rc, std::string reason) {
        out.damaged = existed && IsDamage(rc);
        out.reason = std::move(reason);
        return std::move(out);
    };

    Conn conn;
    int rc = OpenDb(files, path, &conn.db,
                    SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_EXRESCODE);
    if (rc != SQLITE_OK) return fail(rc, ErrorText(conn.db, rc));
    sqlite3_busy_timeout(conn.db, kBusyTimeoutMs);
    // Closing a WAL database checkpoints it; a file that fails the checks must
    // be moved aside as it was, its log unmerged.
    sqlite3_db_config(conn.db, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
    // SQLite quietly opens a file it may not write read-only.
    if (sqlite3_db_readonly(conn.db, "main") == 1)
        return fail(SQLITE_READONLY, "the file is not writable");

    std::vector<std::string> problems;
    rc = Query(conn.db, "PRAGMA quick_check",
               [&](sqlite3_stmt* s) { problems.push_back(ColumnText(s, 0)); });
    if (rc != SQLITE_OK) return fail(rc, ErrorText(conn.db, rc));
    if (problems.size() != 1 || problems[0] != "ok")
        return fail(SQLITE_CORRUPT,
                    "integrity check failed: " +
                        (problems.empty() ? std::string("no result") : problems[0]));

    std::vector<std::string> objects;
    rc = Query(conn.db,
               "SELECT type || ' ' || name FROM sqlite_master "
               "WHERE name NOT LIKE 'sqlite\\_%' ESCAPE '\\'",
               [&](sqlite3_stmt* s) { objects.push_back(ColumnText(s, 0)); });
    if (rc != SQLITE_OK) return fail(rc, ErrorText(conn.db, rc));
    if (!objects.empty()) {
        if (objects.size() != 1 || objects[0] != "table prefs")
            return fail(SQLITE_FORMAT, "it holds other tables than the prefs table");
        if (!PrefsTableHasOurColumns(conn.db, &rc))
            return fail(rc == SQLITE_OK ? SQLITE_FORMAT : rc,
                        rc == SQLITE_OK ? "the prefs table has unexpected columns"
                                        : ErrorText(conn.db, rc));
    }

    // WAL with synchronous=FULL syncs the log on every commit, so a write is on
    // disk when SetInt returns and survives a killed process or a power cut.
    rc = Query(conn.db, "PRAGMA journal_mode=WAL", [](sqlite3_stmt*) {});
    if (rc == SQLITE_OK)
        rc = sqlite3_exec(conn.db, "PRAGMA synchronous=FULL", nullptr, nullptr, nullptr);
    if (rc != SQLITE_OK) return fail(rc, ErrorText(conn.db, rc));

    sqlite3_db_config(conn.db, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 0, nullptr);
    out.db = conn.Release();
    return out;
}

}  // namespace

void PrefsStore::DbCloser::operator()(sqlite3* db) const { sqlite3_close_v2(db); }
void PrefsStore::StmtFinalizer::operator()(sqlite3_stmt* stmt) const { sqlite3_finalize(stmt); }

PrefsStore::PrefsStore(sqlite3* db, std::filesystem::path path, LogFn log)
    : db_(db), path_(std::move(path)), log_(std::move(log)) {}

PrefsStore::~PrefsStore() = default;

std::string PrefsStore::Prepare() {
    int rc = sqlite3_exec(db_.get(), kCreateTable, nullptr, nullptr, nullptr);
    auto prepare = [&](const char* sql, Stmt* stmt) {
        if (rc != SQLITE_OK) return;
        sqlite3_stmt* raw = nullptr;
        rc = sqlite3_prepare_v3(db_.get(), sql, -1, SQLITE_PREPARE_PERSISTENT, &raw, nullptr);
        stmt->reset(raw);
    };
    prepare("SELECT value FROM prefs WHERE key = ?1", &get_);
    prepare(
        "INSERT INTO prefs(key, value) VALUES(?1, ?2) "
        "ON CONFLICT(key) DO UPDATE SET value = excluded.value",
        &set_);
    return rc == SQLITE_OK ? std::string() : ErrorText(db_.get(), rc);
}

std::unique_ptr<PrefsStore> PrefsStore::OpenMemory(LogFn log) {
    Conn conn;
    int rc =
        sqlite3_open_v2(":memory:", &conn.db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    if (rc != SQLITE_OK)
        throw std::runtime_error("prefs store: no in-memory database: " + ErrorText(conn.db, rc));
    std::unique_ptr<PrefsStore> store(new PrefsStore(conn.Release(), {}, std::move(log)));
    if (std::string error = store->Prepare(); !error.empty())
        throw std::runtime_error("prefs store: no in-memory database: " + error);
    return store;
}

std::unique_ptr<PrefsStore> PrefsStore::OpenInMemory() { return OpenMemory(nullptr); }

std::unique_ptr<PrefsStore> PrefsStore::Open(const std::filesystem::path& path, LogFn log,
                                             const StoreFileOps& files) {
    auto say = [&](const std::string& line) {
        if (log) log("prefs store: " + line);
    };
    auto in_memory = [&](const std::string& reason) {
        say(fmt::format("cannot use {} ({}); settings are kept in memory and lost on exit",
                        path.string(), reason));
        return OpenMemory(log);
    };
    // A file that passes the checks but cannot take the statements is left alone.
    auto try_file = [&](Attempt* attempt) -> std::unique_ptr<PrefsStore> {
        *attempt = OpenFile(path, files);
        if (!attempt->db) return nullptr;
        std::unique_ptr<PrefsStore> store(new PrefsStore(attempt->db, path, log));
        attempt->db = nullptr;
        if (std::string error = store->Prepare(); !error.empty()) {
            attempt->reason = error;
            return nullptr;
        }
        return store;
    };

    std::error_code ec;
    if (path.has_parent_path()) fs::create_directories(path.parent_path(), ec);
    if (ec)
        return in_memory(
            fmt::format("cannot create {}: {}", path.parent_path().string(), ec.message()));

    std::string move_error;
    const std::string finished = FinishInterruptedMoves(path, files, &move_error);
    if (!finished.empty()) say(finished);
    if (!move_error.empty())
        return in_memory(fmt::format("an earlier move aside is unfinished: {}", move_error));

    Attempt attempt;
    if (auto store = try_file(&attempt)) return store;
    if (!attempt.damaged) return in_memory(attempt.reason);

    std::optional<fs::path> moved = MoveAside(path, files, &move_error);
    if (!moved)
        return in_memory(
            fmt::format("{}; could not move it aside: {}", attempt.reason, move_error));
    say(fmt::format("{} could not be used ({}); moved it to {} and started a fresh store",
                    path.string(), attempt.reason, moved->string()));

    if (auto store = try_file(&attempt)) return store;
    return in_memory(attempt.reason);
}

void PrefsStore::Report(const std::string& what) const {
    if (log_) log_("prefs store: " + what);
}

std::optional<int32_t> PrefsStore::Lookup(std::string_view key) const {
    sqlite3_stmt* stmt = get_.get();
    ResetOnExit reset{stmt};
    int rc = BindKey(stmt, key);
    if (rc == SQLITE_OK) rc = sqlite3_step(stmt);
    if (rc == SQLITE_ROW) return ColumnValue(stmt, 0);
    if (rc != SQLITE_DONE)
        Report(fmt::format("cannot read '{}': {}", key, ErrorText(db_.get(), rc)));
    return std::nullopt;
}

int32_t PrefsStore::GetInt(std::string_view key) const { return Lookup(key).value_or(0); }

bool PrefsStore::HasKey(std::string_view key) const { return Lookup(key).has_value(); }

std::string PrefsStore::SetInt(std::string_view key, int32_t value) {
    sqlite3_stmt* stmt = set_.get();
    ResetOnExit reset{stmt};
    int rc = BindKey(stmt, key);
    if (rc == SQLITE_OK) rc = sqlite3_bind_int64(stmt, 2, value);
    if (rc == SQLITE_OK) rc = sqlite3_step(stmt);
    if (rc == SQLITE_DONE) return {};
    std::string error =
        fmt::format("cannot save '{}' = {}: {}", key, value, ErrorText(db_.get(), rc));
    Report(error);
    return error;
}

std::string PrefsStore::DeleteAll() {
    // One statement, so one transaction: either every key goes or none does.
    int rc = sqlite3_exec(db_.get(), "DELETE FROM prefs", nullptr, nullptr, nullptr);
    if (rc == SQLITE_OK) return {};
    std::string error = "cannot erase the saved keys: " + ErrorText(db_.get(), rc);
    Report(error);
    return error;
}

std::vector<std::pair<std::string, int32_t>> PrefsStore::All() const {
    std::vector<std::pair<std::string, int32_t>> out;
    int rc = Query(db_.get(), "SELECT key, value FROM prefs ORDER BY key",
                   [&](sqlite3_stmt* s) { out.emplace_back(ColumnText(s, 0), ColumnValue(s, 1)); });
    if (rc != SQLITE_OK) Report("cannot list the saved keys: " + ErrorText(db_.get(), rc));
    return out;
}

std::filesystem::path UserDataDir(const std::optional<std::filesystem::path>& override) {
    if (override) return *override;
    // Relative XDG paths are invalid and ignored.
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg && fs::path(xdg).is_absolute())
        return fs::path(xdg) / "hearthside";
    fs::path home;
    if (const char* env = std::getenv("HOME"); env && *env) {
        home = env;
    } else {
        passwd pw{};
        passwd* found = nullptr;
        char buf[4096];
        if (getpwuid_r(getuid(), &pw, buf, sizeof buf, &found) == 0 && found && found->pw_dir)
            home = found->pw_dir;
    }
    return home / ".local" / "share" / "hearthside";
}

}  // namespace hs
