// Store files the saved-key store finds at start-up: damaged ones are moved
// aside whole, with the reason logged; sound ones that only cannot be used
// now stay untouched while the run keeps its keys in memory.
#include <sqlite3.h>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "platform/store/set_aside.h"
#include "store_fixture.h"

namespace hs {
namespace {

using namespace store_testing;
using testing::HasSubstr;

// Writes a store with enough keys to span several pages; returns its bytes.
std::string PopulatedStore(const fs::path& db) {
    {
        auto store = PrefsStore::Open(db, nullptr);
        for (int i = 0; i < 500; ++i) store->SetInt("key-" + std::to_string(i), i);
    }
    return ReadBytes(db);
}

void SoundStore(const fs::path& db) { PrefsStore::Open(db, nullptr)->SetInt("coins", 1); }

size_t PageSize(const std::string& db_bytes) {
    return (size_t(uint8_t(db_bytes[16])) << 8) | uint8_t(db_bytes[17]);
}

struct Damage {
    const char* name;
    void (*make)(const fs::path& db);  // leaves a bad file at `db`
    const char* reason;                // what the log line gives as the reason
};

void PrintTo(const Damage& d, std::ostream* os) { *os << d.name; }

const Damage kDamages[] = {
    {"Garbage", [](const fs::path& db) { WriteBytes(db, RandomBytes(8192)); },
     "file is not a database (code 26)"},
    {"ZeroedHeader",
     [](const fs::path& db) {
         std::string bytes = PopulatedStore(db);
         std::fill(bytes.begin(), bytes.begin() + 100, '\0');
         WriteBytes(db, bytes);
     },
     "file is not a database (code 26)"},
    {"Truncated",
     [](const fs::path& db) {
         std::string bytes = PopulatedStore(db);
         bytes.resize(bytes.size() / 2 + 100);
         WriteBytes(db, bytes);
     },
     "database disk image is malformed"},
    {"OtherTables",
     [](const fs::path& db) {
         ASSERT_TRUE(RunSql(db,
                            "CREATE TABLE scores(name TEXT, points INT);"
                            "INSERT INTO scores VALUES('ann', 3);"));
     },
     "it holds other tables than the prefs table"},
    {"PrefsWithOtherColumns",
     [](const fs::path& db) {
         ASSERT_TRUE(RunSql(db,
                            "CREATE TABLE prefs(key TEXT, data BLOB);"
                            "INSERT INTO prefs VALUES('coins', x'00');"));
     },
     "the prefs table has unexpected columns"},
    // Page 1 (header and schema) stays intact in the next two, so only the
    // integrity check sees the damage: here as an error, then as a report.
    {"GarbledPages",
     [](const fs::path& db) {
         std::string bytes = PopulatedStore(db);
         std::fill(bytes.begin() + PageSize(bytes), bytes.end(), '\x5a');
         WriteBytes(db, bytes);
     },
     "database disk image is malformed"},
    {"InconsistentPage",
     [](const fs::path& db) {
         std::string bytes = PopulatedStore(db);
         const size_t last = bytes.size() - PageSize(bytes);
         ASSERT_EQ(bytes[last], '\x0a') << "expected a leaf page";
         bytes[last + 7] = char(bytes[last + 7] + 40);  // its fragmented-bytes count
         WriteBytes(db, bytes);
     },
     "integrity check failed: "},
};

class DamagedStoreTest : public StoreTest, public testing::WithParamInterface<Damage> {};

INSTANTIATE_TEST_SUITE_P(Damages, DamagedStoreTest, testing::ValuesIn(kDamages),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_P(DamagedStoreTest, IsMovedAsideAndAFreshStoreIsUsed) {
    ASSERT_NO_FATAL_FAILURE(GetParam().make(db_path_));
    const std::string original = ReadBytes(db_path_);

    auto store = Open();
    ASSERT_TRUE(store);
    EXPECT_FALSE(store->IsInMemory());
    EXPECT_EQ(store->path(), db_path_);
    EXPECT_TRUE(store->All().empty());

    const fs::path broken = dir_ / "prefs.db.broken-1";
    ASSERT_TRUE(fs::exists(broken));
    EXPECT_EQ(ReadBytes(broken), original);
    ASSERT_EQ(log_.size(), 1u);
    EXPECT_THAT(log_[0], HasSubstr(broken.string()));
    EXPECT_THAT(log_[0], HasSubstr(GetParam().reason));

    store->SetInt("coins", 5);
    store.reset();
    log_.clear();
    EXPECT_EQ(Open()->GetInt("coins"), 5);
    EXPECT_TRUE(log_.empty()) << log_[0];
}

TEST_F(StoreTest, AnEmptyFileIsANewStore) {
    WriteBytes(db_path_, "");
    auto store = Open();
    EXPECT_FALSE(store->IsInMemory());
    EXPECT_EQ(store->SetInt("coins", 3), "");
    EXPECT_TRUE(log_.empty());
    EXPECT_EQ(Listing(dir_),
              (std::vector<std::string>{"prefs.db", "prefs.db-shm", "prefs.db-wal"}));
}

// Opening fails as for a file without read permission, for the file at `db`
// now; a fresh file put in its place opens.
StoreFileOps Unopenable(const fs::path& db) {
    StoreFileOps files;
    struct stat st {};
    stat(db.c_str(), &st);
    files.open = [db, ino = st.st_ino](const fs::path& p, sqlite3** out, int flags) {
        struct stat now {};
        if (p == db && stat(p.c_str(), &now) == 0 && now.st_ino == ino) return SQLITE_CANTOPEN;
        return sqlite3_open_v2(p.c_str(), out, flags, nullptr);
    };
    return files;
}

// Nothing can be created in or renamed out of the store's folder, as in a
// read-only folder; a file already there still opens.
StoreFileOps ReadOnlyFolder(const fs::path& db) {
    StoreFileOps files;
    const fs::path dir = db.parent_path();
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

// The file may be read but not written.
StoreFileOps ReadOnlyFile(const fs::path&) {
    StoreFileOps files;
    files.open = [](const fs::path& p, sqlite3** out, int) {
        return sqlite3_open_v2(p.c_str(), out, SQLITE_OPEN_READONLY, nullptr);
    };
    return files;
}

StoreFileOps FullDisk(const fs::path&) { return DiskFull(); }

struct Unusable {
    const char* name;
    fs::path (*make)(const fs::path& dir);                // returns the store path to open
    const char* reason;                                   // what the log line gives as the reason
    StoreFileOps (*files)(const fs::path& db) = nullptr;  // the failures injected
};

void PrintTo(const Unusable& u, std::ostream* os) { *os << u.name; }

fs::path InSubfolder(const fs::path& dir, void (*fill)(const fs::path& db)) {
    fs::create_directory(dir / "sub");
    if (fill) fill(dir / "sub" / "prefs.db");
    return dir / "sub" / "prefs.db";
}

const Unusable kUnusables[] = {
    {"ParentIsAFile",
     [](const fs::path& dir) {
         WriteBytes(dir / "blocker", "x");
         return dir / "blocker" / "prefs.db";
     },
     "cannot create"},
    {"DirectoryInPlaceOfTheFile",
     [](const fs::path& dir) {
         fs::create_directories(dir / "sub" / "prefs.db");
         return dir / "sub" / "prefs.db";
     },
     "unable to open database file (code 14)"},
    {"DirectoryInPlaceOfTheLog",
     [](const fs::path& dir) {
         const fs::path db = InSubfolder(dir, SoundStore);
         fs::create_directory(dir / "sub" / "prefs.db-wal");
         return db;
     },
     "unable to open database file (code 14)"},
    {"CannotOpen", [](const fs::path& dir) { return InSubfolder(dir, SoundStore); },
     "unable to open database file (code 14)", Unopenable},
    {"ReadOnlyFile", [](const fs::path& dir) { return InSubfolder(dir, SoundStore); },
     "the file is not writable", ReadOnlyFile},
    {"ReadOnlyFolder", [](const fs::path& dir) { return InSubfolder(dir, nullptr); },
     "unable to open database file (code 14)", ReadOnlyFolder},
    {"FullDiskForANewStore", [](const fs::path& dir) { return InSubfolder(dir, nullptr); },
     "database or disk is full (code 13)", FullDisk},
    // The bad file cannot be moved aside, so it must stay untouched.
    {"DamagedFileInReadOnlyFolder",
     [](const fs::path& dir) {
         return InSubfolder(dir, [](const fs::path& db) { WriteBytes(db, RandomBytes(4096)); });
     },
     "could not move it aside: cannot rename", ReadOnlyFolder},
};

class UnusableStoreTest : public StoreTest, public testing::WithParamInterface<Unusable> {};

INSTANTIATE_TEST_SUITE_P(Locations, UnusableStoreTest, testing::ValuesIn(kUnusables),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_P(UnusableStoreTest, IsLeftAloneAndTheRunKeepsKeysInMemory) {
    const fs::path path = GetParam().make(dir_);
    const bool existed = fs::exists(path);
    const bool had_file = fs::is_regular_file(path);
    const std::string before = had_file ? ReadBytes(path) : "";
    const auto listing = Listing(dir_);

    auto store = Open(path, GetParam().files ? GetParam().files(path) : StoreFileOps{});
    ASSERT_TRUE(store);
    EXPECT_TRUE(store->IsInMemory());
    ASSERT_EQ(log_.size(), 1u);
    EXPECT_THAT(log_[0], HasSubstr("kept in memory"));
    EXPECT_THAT(log_[0], HasSubstr(GetParam().reason));
    EXPECT_EQ(store->SetInt("coins", 8), "");
    EXPECT_EQ(store->GetInt("coins"), 8);
    store.reset();

    std::vector<std::string> after = Listing(dir_);
    if (!existed) std::erase(after, path.lexically_relative(dir_).string());  // new and empty
    EXPECT_EQ(after, listing) << "nothing moved aside or left behind";
    if (had_file) {
        EXPECT_EQ(ReadBytes(path), before);
    }
}

// Another copy of the game holding the store is not damage.
TEST_F(StoreTest, ABusyStoreIsLeftAlone) {
    SoundStore(db_path_);
    sqlite3* other = nullptr;
    ASSERT_EQ(sqlite3_open(db_path_.c_str(), &other), SQLITE_OK);
    ASSERT_EQ(sqlite3_exec(other, "PRAGMA locking_mode=EXCLUSIVE; BEGIN EXCLUSIVE;", nullptr,
                           nullptr, nullptr),
              SQLITE_OK);

    auto store = Open();
    sqlite3_close(other);
    EXPECT_TRUE(store->IsInMemory());
    ASSERT_EQ(log_.size(), 1u);
    EXPECT_THAT(log_[0], HasSubstr("database is locked"));
    store.reset();

    EXPECT_EQ(Open()->GetInt("coins"), 1);
    EXPECT_EQ(log_.size(), 1u);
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

fs::path WithLog(const fs::path& db) { return db.string() + "-wal"; }

// A writer killed mid-session leaves its committed rows only in the -wal
// file: a damaged store (here: another program's tables) with its log.
void DamagedStoreWithLog(const fs::path& db) {
    ASSERT_NO_FATAL_FAILURE(RunThenKill([&] {
        sqlite3* conn = nullptr;
        return sqlite3_open(db.c_str(), &conn) == SQLITE_OK &&
               sqlite3_exec(conn,
                            "PRAGMA journal_mode=WAL;"
                            "CREATE TABLE scores(name TEXT, points INT);"
                            "INSERT INTO scores VALUES('ann', 3);",
                            nullptr, nullptr, nullptr) == SQLITE_OK;
    }));
    ASSERT_TRUE(fs::exists(WithLog(db)));
}

int ScoreRows(const fs::path& db) {
    sqlite3* conn = nullptr;
    int rows = -1;
    if (sqlite3_open(db.c_str(), &conn) == SQLITE_OK)
        sqlite3_exec(
            conn, "SELECT count(*) FROM scores",
            [](void* out, int, char** cols, char**) {
                *static_cast<int*>(out) = std::atoi(cols[0]);
                return 0;
            },
            &rows, nullptr);
    sqlite3_close(conn);
    return rows;
}

// That log belongs to the broken file: left in place, it would be replayed
// into the fresh store.
TEST_F(StoreTest, DamagedStoreMovesAsideWithItsLog) {
    ASSERT_NO_FATAL_FAILURE(DamagedStoreWithLog(db_path_));
    const std::string db_bytes = ReadBytes(db_path_);
    const std::string wal_bytes = ReadBytes(WithLog(db_path_));

    auto store = Open();
    EXPECT_FALSE(store->IsInMemory());
    EXPECT_TRUE(store->All().empty());
    EXPECT_EQ(log_.size(), 1u);
    // Moved as found: checking the file must not have merged the log into it.
    EXPECT_EQ(ReadBytes(dir_ / "prefs.db.broken-1"), db_bytes);
    EXPECT_EQ(ReadBytes(dir_ / "prefs.db.broken-1-wal"), wal_bytes);
    EXPECT_EQ(ScoreRows(dir_ / "prefs.db.broken-1"), 1);
}

// The move is killed before each of its renames (and once after the last);
// the next open finishes it, and the set-aside store is whole.
TEST_F(StoreTest, AMoveAsideKilledAtAnyRenameLosesNothing) {
    const fs::path setup = dir_ / "setup" / "prefs.db";
    fs::create_directory(setup.parent_path());
    ASSERT_NO_FATAL_FAILURE(DamagedStoreWithLog(setup));
    const auto parts = Listing(setup.parent_path());
    ASSERT_EQ(parts, (std::vector<std::string>{"prefs.db", "prefs.db-shm", "prefs.db-wal"}));

    for (size_t kill_at = 0; kill_at <= parts.size(); ++kill_at) {
        SCOPED_TRACE("killed before rename " + std::to_string(kill_at));
        const fs::path here = dir_ / ("kill-" + std::to_string(kill_at));
        fs::copy(setup.parent_path(), here);
        const fs::path db = here / "prefs.db";

        StoreFileOps files;
        files.rename = [kill_at, renames = size_t(0)](const fs::path& from, const fs::path& to,
                                                      std::error_code& ec) mutable {
            if (renames++ == kill_at) raise(SIGKILL);
            fs::rename(from, to, ec);
        };
        ASSERT_NO_FATAL_FAILURE(RunThenKill([&] {
            PrefsStore::Open(db, nullptr, files);
            return true;
        }));

        log_.clear();
        auto store = Open(db);
        EXPECT_FALSE(store->IsInMemory());
        EXPECT_TRUE(store->All().empty());
        store.reset();
        if (kill_at < parts.size()) {
            ASSERT_EQ(log_.size(), 1u);
            EXPECT_THAT(log_[0], HasSubstr("finished moving " + db.string() + " aside to " +
                                           (here / "prefs.db.broken-1").string()));
        } else {
            EXPECT_TRUE(log_.empty());
        }
        for (const char* part : {"", "-wal"})
            EXPECT_EQ(ReadBytes(here / ("prefs.db.broken-1" + std::string(part))),
                      ReadBytes(setup.string() + part))
                << part;
        EXPECT_EQ(ScoreRows(here / "prefs.db.broken-1"), 1);
        EXPECT_FALSE(fs::exists(MoveNote(db)));
        EXPECT_FALSE(fs::exists(here / "prefs.db.broken-2"));
    }
}

// SQLite deletes a -wal whose database is missing or empty; one found so is
// kept aside instead.
TEST_F(StoreTest, ALogWithoutItsStoreIsKept) {
    for (const bool empty_main : {false, true}) {
        SCOPED_TRACE(empty_main ? "empty main file" : "no main file");
        const fs::path here = dir_ / (empty_main ? "empty" : "missing");
        fs::create_directory(here);
        const fs::path db = here / "prefs.db";
        ASSERT_NO_FATAL_FAILURE(DamagedStoreWithLog(db));
        const std::string wal_bytes = ReadBytes(WithLog(db));
        if (empty_main)
            WriteBytes(db, "");
        else
            fs::remove(db);

        log_.clear();
        auto store = Open(db);
        EXPECT_FALSE(store->IsInMemory());
        ASSERT_EQ(log_.size(), 1u);
        EXPECT_THAT(log_[0],
                    HasSubstr(WithLog(db).string() + " had no store beside it; moved it to " +
                              (here / "prefs.db.broken-1-wal").string()));
        EXPECT_EQ(ReadBytes(here / "prefs.db.broken-1-wal"), wal_bytes);
    }
}

// Only a note MoveAside writes moves anything: others are dropped and the
// store stays where it is.
TEST_F(StoreTest, AStrayMoveNoteMovesNothing) {
    SoundStore(db_path_);
    for (const char* note : {"", "prefs.db.broken-", "prefs.db.broken-1/../../x", "../x", "/tmp/x",
                             "other.db.broken-1", "prefs.db.broken-1\n"}) {
        SCOPED_TRACE(note);
        WriteBytes(MoveNote(db_path_), note);
        log_.clear();
        EXPECT_EQ(Open()->GetInt("coins"), 1);
        EXPECT_TRUE(log_.empty());
        EXPECT_EQ(Listing(dir_), (std::vector<std::string>{"prefs.db"}));
    }
}

}  // namespace
}  // namespace hs
