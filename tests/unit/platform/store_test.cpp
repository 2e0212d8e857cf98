#include "platform/store/prefs_store.h"

#include <signal.h>
#include <sqlite3.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <iterator>
#include <random>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace hs {
namespace {

namespace fs = std::filesystem;
using testing::HasSubstr;

std::string ReadBytes(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void WriteBytes(const fs::path& p, const std::string& bytes) {
    std::ofstream(p, std::ios::binary | std::ios::trunc) << bytes;
}

std::string RandomBytes(size_t n) {
    std::mt19937 gen(7);
    std::string out(n, '\0');
    for (char& c : out) c = char(gen());
    return out;
}

// Runs SQL on a database file through SQLite directly, for files the store did not write.
bool RunSql(const fs::path& p, const char* sql) {
    sqlite3* db = nullptr;
    bool ok = sqlite3_open(p.c_str(), &db) == SQLITE_OK &&
              sqlite3_exec(db, sql, nullptr, nullptr, nullptr) == SQLITE_OK;
    sqlite3_close(db);
    return ok;
}

// Forks a child that runs `body`, waits for the child to say it is done
// through a pipe and kills it with SIGKILL, so nothing after `body` runs.
void RunThenKill(const std::function<bool()>& body) {
    int fds[2];
    ASSERT_EQ(pipe(fds), 0);
    const pid_t pid = fork();
    ASSERT_GE(pid, 0);
    if (pid == 0) {
        close(fds[0]);
        if (!body()) _exit(1);
        const char done = 'x';
        if (write(fds[1], &done, 1) != 1) _exit(1);
        for (;;) pause();
    }
    close(fds[1]);
    char got = 0;
    ssize_t n;
    while ((n = read(fds[0], &got, 1)) < 0 && errno == EINTR) {
    }
    close(fds[0]);
    kill(pid, SIGKILL);
    int status = 0;
    ASSERT_EQ(waitpid(pid, &status, 0), pid);
    ASSERT_EQ(n, 1) << "the child failed before reporting";
    ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL);
}

// The file's identity, so a replaced file at the same path is told apart.
std::pair<dev_t, ino_t> FileId(const fs::path& p) {
    struct stat st {};
    if (stat(p.c_str(), &st) != 0) return {0, 0};
    return {st.st_dev, st.st_ino};
}

// Opening fails as for a file without read permission, for the file at `db`
// now; a fresh file put in its place opens.
StoreFileOps Unreadable(const fs::path& db) {
    StoreFileOps files;
    files.open = [db, id = FileId(db)](const fs::path& p, sqlite3** out, int flags) {
        if (p == db && FileId(p) == id) return SQLITE_CANTOPEN;
        return sqlite3_open_v2(p.c_str(), out, flags, nullptr);
    };
    return files;
}

// Nothing can be created in or renamed out of `dir`, as in a read-only folder;
// a file already there still opens.
StoreFileOps ReadOnlyFolder(const fs::path& dir) {
    StoreFileOps files;
    files.open = [dir](const fs::path& p, sqlite3** out, int flags) {
        if (p.parent_path() == dir && !fs::exists(p)) return SQLITE_CANTOPEN;
        return sqlite3_open_v2(p.c_str(), out, flags, nullptr);
    };
    files.rename = [dir](const fs::path& from, const fs::path& to, std::error_code& ec) {
        if (from.parent_path() == dir)
            ec = std::make_error_code(std::errc::permission_denied);
        else
            fs::rename(from, to, ec);
    };
    return files;
}

class StoreTest : public testing::Test {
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

// Basic behaviour, for the file-backed store and the in-memory one alike.
class StoreKindTest : public StoreTest, public testing::WithParamInterface<bool> {
protected:
    std::unique_ptr<PrefsStore> Make() { return GetParam() ? PrefsStore::OpenInMemory() : Open(); }
};

INSTANTIATE_TEST_SUITE_P(Kinds, StoreKindTest, testing::Bool(),
                         [](const auto& info) { return info.param ? "Memory" : "File"; });

TEST_P(StoreKindTest, AbsentKeysReadZeroAndAStoredZeroIsPresent) {
    auto store = Make();
    EXPECT_EQ(store->GetInt("never"), 0);
    EXPECT_FALSE(store->HasKey("never"));
    store->SetInt("zero", 0);
    EXPECT_TRUE(store->HasKey("zero"));
    EXPECT_EQ(store->GetInt("zero"), 0);
    EXPECT_FALSE(store->HasKey("never"));
    EXPECT_TRUE(log_.empty());
}

TEST_P(StoreKindTest, OverwritesKeepOneEntryPerKey) {
    auto store = Make();
    store->SetInt("other", 7);
    for (int32_t v : {1, INT32_MAX, INT32_MIN, -1, 0, 42}) {
        store->SetInt("coins", v);
        EXPECT_EQ(store->GetInt("coins"), v);
    }
    using Entries = std::vector<std::pair<std::string, int32_t>>;
    EXPECT_EQ(store->All(), (Entries{{"coins", 42}, {"other", 7}}));
}

TEST_P(StoreKindTest, DeleteAllRemovesEveryKey) {
    auto store = Make();
    for (const char* key : {"a", "b", "c"}) store->SetInt(key, 3);
    store->DeleteAll();
    EXPECT_TRUE(store->All().empty());
    EXPECT_FALSE(store->HasKey("b"));
    EXPECT_EQ(store->GetInt("b"), 0);
    store->SetInt("b", 9);
    EXPECT_EQ(store->GetInt("b"), 9);
}

TEST_P(StoreKindTest, KeysAreStoredVerbatim) {
    const std::vector<std::string> keys = {
        "it's",
        "say \"hi\"",
        "'; DROP TABLE prefs; --",
        "x' OR '1'='1",
        "%",
        "_",
        "?1",
        "back\\slash",
        "",
        std::string("nul\0inside", 10),
        "nul",
        "ключ",
        "設定",
        "\xF0\x9F\x94\xA5 streak",
        "\xC3\x84",   // U+00C4 precomposed...
        "A\xCC\x88",  // ...and its decomposed form are different keys
    };
    auto store = Make();
    std::vector<std::pair<std::string, int32_t>> expected;
    for (size_t i = 0; i < keys.size(); ++i) {
        store->SetInt(keys[i], int32_t(i) + 1);
        expected.emplace_back(keys[i], int32_t(i) + 1);
    }
    for (size_t i = 0; i < keys.size(); ++i)
        EXPECT_EQ(store->GetInt(keys[i]), int32_t(i) + 1) << "key #" << i;
    // A pattern or a prefix must not match anything else.
    EXPECT_FALSE(store->HasKey("anything"));
    EXPECT_FALSE(store->HasKey("IT'S"));
    // A default-constructed view is the empty key, not NULL.
    EXPECT_EQ(store->GetInt(std::string_view{}), store->GetInt(""));
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(store->All(), expected);
}

TEST_F(StoreTest, ReopenKeepsWritesAndErases) {
    Open()->SetInt("level", 3);
    {
        auto store = Open();
        EXPECT_EQ(store->GetInt("level"), 3);
        store->DeleteAll();
        store->SetInt("coins", -5);
    }
    auto store = Open();
    EXPECT_FALSE(store->HasKey("level"));
    EXPECT_EQ(store->GetInt("coins"), -5);
    EXPECT_EQ(store->path(), db_path_);
    EXPECT_TRUE(log_.empty());
}

TEST_F(StoreTest, WriteSurvivesProcessKilledRightAfterIt) {
    ASSERT_NO_FATAL_FAILURE(RunThenKill([&] {
        auto store = PrefsStore::Open(db_path_, nullptr);
        store->SetInt("coins", 10);
        store->SetInt("coins", 1250);
        store->SetInt("unlocked", 1);
        return !store->IsInMemory();
    }));
    auto store = Open();
    EXPECT_EQ(store->GetInt("coins"), 1250);
    EXPECT_EQ(store->GetInt("unlocked"), 1);
    EXPECT_TRUE(log_.empty());
}

// Writes a store with enough keys to span several pages; returns its bytes.
std::string PopulatedStore(const fs::path& db) {
    {
        auto store = PrefsStore::Open(db, nullptr);
        for (int i = 0; i < 500; ++i) store->SetInt("key-" + std::to_string(i), i);
    }
    return ReadBytes(db);
}

size_t PageSize(const std::string& db_bytes) {
    return (size_t(uint8_t(db_bytes[16])) << 8) | uint8_t(db_bytes[17]);
}

struct Damage {
    const char* name;
    void (*make)(const fs::path& db);  // leaves a bad file at `db`
    // The failures injected for the file `make` left, when it alone is not enough.
    StoreFileOps (*files)(const fs::path& db) = nullptr;
};

void PrintTo(const Damage& d, std::ostream* os) { *os << d.name; }

const Damage kDamages[] = {
    {"RandomBytes", [](const fs::path& db) { WriteBytes(db, RandomBytes(8192)); }},
    {"OtherTables",
     [](const fs::path& db) {
         ASSERT_TRUE(RunSql(db,
                            "CREATE TABLE scores(name TEXT, points INT);"
                            "INSERT INTO scores VALUES('ann', 3);"));
     }},
    {"PrefsWithOtherColumns",
     [](const fs::path& db) {
         ASSERT_TRUE(RunSql(db,
                            "CREATE TABLE prefs(key TEXT, data BLOB);"
                            "INSERT INTO prefs VALUES('coins', x'00');"));
     }},
    // Page 1 (header and schema) stays intact in the next two, so only the
    // integrity check sees the damage: here as an error, then as a report.
    {"GarbledPages",
     [](const fs::path& db) {
         std::string bytes = PopulatedStore(db);
         std::fill(bytes.begin() + PageSize(bytes), bytes.end(), '\x5a');
         WriteBytes(db, bytes);
     }},
    {"InconsistentPage",
     [](const fs::path& db) {
         std::string bytes = PopulatedStore(db);
         const size_t last = bytes.size() - PageSize(bytes);
         ASSERT_EQ(bytes[last], '\x0a') << "expected a leaf page";
         bytes[last + 7] = char(bytes[last + 7] + 40);  // its fragmented-bytes count
         WriteBytes(db, bytes);
     }},
    {"Unreadable", [](const fs::path& db) { PrefsStore::Open(db, nullptr)->SetInt("coins", 1); },
     Unreadable},
};

class DamagedStoreTest : public StoreTest, public testing::WithParamInterface<Damage> {};

INSTANTIATE_TEST_SUITE_P(Damages, DamagedStoreTest, testing::ValuesIn(kDamages),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_P(DamagedStoreTest, IsMovedAsideAndAFreshStoreIsUsed) {
    ASSERT_NO_FATAL_FAILURE(GetParam().make(db_path_));
    const std::string original = ReadBytes(db_path_);

    auto store = Open(db_path_, GetParam().files ? GetParam().files(db_path_) : StoreFileOps{});
    ASSERT_TRUE(store);
    EXPECT_FALSE(store->IsInMemory());
    EXPECT_EQ(store->path(), db_path_);
    EXPECT_TRUE(store->All().empty());

    const fs::path broken = dir_ / "prefs.db.broken-1";
    ASSERT_TRUE(fs::exists(broken));
    EXPECT_EQ(ReadBytes(broken), original);
    ASSERT_EQ(log_.size(), 1u);
    EXPECT_THAT(log_[0], HasSubstr(broken.string()));

    store->SetInt("coins", 5);
    store.reset();
    log_.clear();
    EXPECT_EQ(Open()->GetInt("coins"), 5);
    EXPECT_TRUE(log_.empty()) << log_[0];
}

TEST_F(StoreTest, EarlierBrokenFilesAreKept) {
    const fs::path first = dir_ / "prefs.db.broken-1";
    WriteBytes(first, "from an earlier run");
    const std::string bad = RandomBytes(4096);
    WriteBytes(db_path_, bad);

    auto store = Open();
    EXPECT_FALSE(store->IsInMemory());
    EXPECT_EQ(ReadBytes(first), "from an earlier run");
    EXPECT_EQ(ReadBytes(dir_ / "prefs.db.broken-2"), bad);
}

// A writer killed mid-session leaves its committed rows only in the -wal file.
// That log belongs to the broken file: left in place, it would be replayed
// into the fresh store.
TEST_F(StoreTest, DamagedStoreMovesAsideWithItsLog) {
    ASSERT_NO_FATAL_FAILURE(RunThenKill([&] {
        sqlite3* db = nullptr;
        return sqlite3_open(db_path_.c_str(), &db) == SQLITE_OK &&
               sqlite3_exec(db,
                            "PRAGMA journal_mode=WAL;"
                            "CREATE TABLE scores(name TEXT, points INT);"
                            "INSERT INTO scores VALUES('ann', 3);",
                            nullptr, nullptr, nullptr) == SQLITE_OK;
    }));
    ASSERT_TRUE(fs::exists(dir_ / "prefs.db-wal"));
    const std::string db_bytes = ReadBytes(db_path_);
    const std::string wal_bytes = ReadBytes(dir_ / "prefs.db-wal");

    auto store = Open();
    EXPECT_FALSE(store->IsInMemory());
    EXPECT_TRUE(store->All().empty());
    EXPECT_EQ(log_.size(), 1u);
    // Moved as found: checking the file must not have merged the log into it.
    EXPECT_EQ(ReadBytes(dir_ / "prefs.db.broken-1"), db_bytes);
    EXPECT_EQ(ReadBytes(dir_ / "prefs.db.broken-1-wal"), wal_bytes);

    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open((dir_ / "prefs.db.broken-1").c_str(), &db), SQLITE_OK);
    int rows = -1;
    sqlite3_exec(
        db, "SELECT count(*) FROM scores",
        [](void* out, int, char** cols, char**) {
            *static_cast<int*>(out) = std::atoi(cols[0]);
            return 0;
        },
        &rows, nullptr);
    sqlite3_close(db);
    EXPECT_EQ(rows, 1);
}

struct Unusable {
    const char* name;
    bool readOnly;                          // the store's folder refuses new files and renames
    fs::path (*make)(const fs::path& dir);  // returns the store path to open
};

void PrintTo(const Unusable& u, std::ostream* os) { *os << u.name; }

const Unusable kUnusables[] = {
    {"ParentIsAFile", false,
     [](const fs::path& dir) {
         WriteBytes(dir / "blocker", "x");
         return dir / "blocker" / "prefs.db";
     }},
    {"ReadOnlyDirectory", true,
     [](const fs::path& dir) {
         fs::create_directory(dir / "ro");
         return dir / "ro" / "prefs.db";
     }},
    // The bad file cannot be moved aside, so it must stay untouched.
    {"DamagedFileInReadOnlyDirectory", true,
     [](const fs::path& dir) {
         fs::create_directory(dir / "ro");
         WriteBytes(dir / "ro" / "prefs.db", RandomBytes(4096));
         return dir / "ro" / "prefs.db";
     }},
};

class UnusableLocationTest : public StoreTest, public testing::WithParamInterface<Unusable> {};

INSTANTIATE_TEST_SUITE_P(Locations, UnusableLocationTest, testing::ValuesIn(kUnusables),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_P(UnusableLocationTest, FallsBackToMemory) {
    const fs::path path = GetParam().make(dir_);
    const bool had_file = fs::exists(path);
    const std::string before = had_file ? ReadBytes(path) : "";

    auto store =
        Open(path, GetParam().readOnly ? ReadOnlyFolder(path.parent_path()) : StoreFileOps{});
    ASSERT_TRUE(store);
    EXPECT_TRUE(store->IsInMemory());
    ASSERT_FALSE(log_.empty());
    EXPECT_THAT(log_.back(), HasSubstr("memory"));
    store->SetInt("coins", 8);
    EXPECT_EQ(store->GetInt("coins"), 8);

    if (had_file) {
        EXPECT_EQ(ReadBytes(path), before);
    }
}

class UserDataDirTest : public testing::Test {
protected:
    void SetUp() override {
        for (const char* name : {"XDG_DATA_HOME", "HOME"}) {
            const char* v = std::getenv(name);
            saved_.emplace_back(name, v ? std::optional<std::string>(v) : std::nullopt);
        }
    }
    void TearDown() override {
        for (const auto& [name, value] : saved_)
            Set(name.c_str(), value ? value->c_str() : nullptr);
    }
    static void Set(const char* name, const char* value) {
        if (value)
            setenv(name, value, 1);
        else
            unsetenv(name);
    }
    std::vector<std::pair<std::string, std::optional<std::string>>> saved_;
};

TEST_F(UserDataDirTest, PicksOverrideThenXdgThenHome) {
    struct Case {
        std::optional<fs::path> override;
        const char* xdg;  // null: unset
        const char* home;
        fs::path expected;
    };
    const Case cases[] = {
        {"/games/data", "/xdg", "/home/ann", "/games/data"},
        {std::nullopt, "/xdg", "/home/ann", "/xdg/hearthside"},
        {std::nullopt, nullptr, "/home/ann", "/home/ann/.local/share/hearthside"},
        {std::nullopt, "", "/home/ann", "/home/ann/.local/share/hearthside"},
        {std::nullopt, "relative/xdg", "/home/ann", "/home/ann/.local/share/hearthside"},
    };
    for (const Case& c : cases) {
        Set("XDG_DATA_HOME", c.xdg);
        Set("HOME", c.home);
        EXPECT_EQ(UserDataDir(c.override), c.expected)
            << "xdg=" << (c.xdg ? c.xdg : "(unset)") << " override=" << c.override.has_value();
    }
}

}  // namespace
}  // namespace hs
