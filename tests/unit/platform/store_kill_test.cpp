// The saved-key store under processes that die or run short: a writer killed
// with SIGKILL at random moments never loses an acknowledged write, and a
// process with few file handles left never sets a sound store aside.
#include <sys/resource.h>

#include <map>
#include <optional>
#include <sstream>

#include <fmt/format.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "store_fixture.h"

namespace hs {
namespace {

using namespace store_testing;
using testing::HasSubstr;

// Reads what a child wrote to `fd` until it closes or dies.
std::string ReadAll(int fd) {
    std::string out;
    char buf[4096];
    for (;;) {
        const ssize_t n = read(fd, buf, sizeof buf);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return out;
        out.append(buf, size_t(n));
    }
}

bool WriteAll(int fd, const std::string& text) {
    size_t done = 0;
    while (done < text.size()) {
        const ssize_t n = write(fd, text.data() + done, text.size() - done);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        done += size_t(n);
    }
    return true;
}

// Integrity check and contents of the file as it is, read without the store
// and without merging its log, so the next open still finds what a kill left.
struct Found {
    std::string integrity;
    std::map<std::string, int32_t> keys;
};

Found ReadRaw(const fs::path& db) {
    Found found;
    sqlite3* conn = nullptr;
    if (sqlite3_open_v2(db.c_str(), &conn, SQLITE_OPEN_READWRITE, nullptr) != SQLITE_OK) {
        sqlite3_close(conn);
        return {"cannot open", {}};
    }
    sqlite3_db_config(conn, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
    auto rows = [&](const char* sql, auto&& row) {
        sqlite3_stmt* stmt = nullptr;
        sqlite3_prepare_v2(conn, sql, -1, &stmt, nullptr);
        while (stmt && sqlite3_step(stmt) == SQLITE_ROW) row(stmt);
        sqlite3_finalize(stmt);
    };
    rows("PRAGMA integrity_check", [&](sqlite3_stmt* s) {
        found.integrity += reinterpret_cast<const char*>(sqlite3_column_text(s, 0));
    });
    rows("SELECT key, value FROM prefs", [&](sqlite3_stmt* s) {
        found.keys[reinterpret_cast<const char*>(sqlite3_column_text(s, 0))] =
            sqlite3_column_int(s, 1);
    });
    sqlite3_close(conn);
    return found;
}

// Names in the store's folder that are not the store and its own side files.
std::vector<std::string> Strays(const fs::path& dir) {
    std::vector<std::string> out;
    for (const std::string& name : Listing(dir))
        if (name != "prefs.db" && name != "prefs.db-wal" && name != "prefs.db-shm" &&
            name != "prefs.db-journal")
            out.push_back(name);
    return out;
}

std::string TrialKey(int trial, int op) { return fmt::format("t{}-{}", trial, op); }
int32_t LastValue(int trial, int op) { return trial * 100000 + op; }

// Each trial forks a writer that opens the store (recovering what the last
// kill left) and saves keys one by one, telling the parent of each write
// after it returns; the parent kills it after a random delay that often
// falls in the open, then reads the file as the kill left it. Even writes
// add a key of their own, odd ones overwrite "last".
TEST_F(StoreTest, SigkillAtRandomMomentsLosesNoAcknowledgedWrite) {
    constexpr int kKills = 200;
    std::mt19937 rng(23);
    std::map<std::string, int32_t> acknowledged;  // the keys of their own
    std::optional<int32_t> last;                  // the last "last" acknowledged
    int killed_in_open = 0, writes = 0;

    for (int trial = 0; trial < kKills; ++trial) {
        SCOPED_TRACE("trial " + std::to_string(trial));
        int fds[2];
        ASSERT_EQ(pipe(fds), 0);
        const pid_t pid = fork();
        ASSERT_GE(pid, 0);
        if (pid == 0) {
            close(fds[0]);
            auto store = PrefsStore::Open(db_path_, nullptr);
            if (store->IsInMemory() || !WriteAll(fds[1], "open\n")) _exit(1);
            for (int op = 0; op < 100000; ++op) {
                const std::string error = op % 2 == 0 ? store->SetInt(TrialKey(trial, op), op)
                                                      : store->SetInt("last", LastValue(trial, op));
                if (!error.empty() || !WriteAll(fds[1], fmt::format("{}\n", op))) _exit(1);
            }
            _exit(1);
        }
        close(fds[1]);
        // A quarter of the kills land within the first two milliseconds.
        const int delay_us =
            std::uniform_int_distribution<int>(0, rng() % 4 == 0 ? 2000 : 30000)(rng);
        usleep(useconds_t(delay_us));
        kill(pid, SIGKILL);
        const std::string said = ReadAll(fds[0]);
        close(fds[0]);
        const int status = WaitFor(pid);
        ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << "the writer failed";

        std::istringstream lines(said);
        std::string line;
        const bool opened = std::getline(lines, line) && line == "open";
        if (!opened) ++killed_in_open;
        int acked = 0;  // ops 0 .. acked-1 returned
        while (std::getline(lines, line)) acked = std::stoi(line) + 1;
        writes += acked;
        for (int op = 0; op < acked; op += 2) acknowledged[TrialKey(trial, op)] = op;
        if (acked >= 2) last = LastValue(trial, acked % 2 == 0 ? acked - 1 : acked - 2);

        EXPECT_EQ(Strays(dir_), std::vector<std::string>{}) << "something was set aside";
        if (!fs::exists(db_path_)) {  // killed before the file was made
            ASSERT_TRUE(acknowledged.empty() && !last);
            continue;
        }
        Found found = ReadRaw(db_path_);
        ASSERT_EQ(found.integrity, "ok");
        // The write in flight at the kill (op `acked`) may or may not have
        // been saved; if it was, later trials find it too.
        if (acked % 2 == 0) {
            if (auto it = found.keys.find(TrialKey(trial, acked)); it != found.keys.end())
                acknowledged[it->first] = it->second;
        } else if (auto it = found.keys.find("last");
                   it != found.keys.end() && it->second == LastValue(trial, acked)) {
            last = it->second;
        }
        std::map<std::string, int32_t> expected = acknowledged;
        if (last) expected["last"] = *last;
        ASSERT_EQ(found.keys, expected);
    }

    auto store = Open();
    EXPECT_FALSE(store->IsInMemory());
    EXPECT_TRUE(log_.empty()) << log_[0];
    for (const auto& [key, value] : acknowledged) EXPECT_EQ(store->GetInt(key), value) << key;
    RecordProperty("kills", kKills);
    RecordProperty("killed_in_open", killed_in_open);
    RecordProperty("acknowledged_writes", writes);
    std::printf("%d kills, %d during the open, %d acknowledged writes\n", kKills, killed_in_open,
                writes);
    EXPECT_GT(killed_in_open, 0);
    EXPECT_GT(writes, kKills);
}

// A child process opens a sound store with file handles limited, as under
// `ulimit -n`, to 0..6 beyond the three standard ones and its report pipe.
// However few there are, the store is used or the run keeps its keys in
// memory; it is never set aside.
TEST_F(StoreTest, FewFileHandlesNeverSetASoundStoreAside) {
    Open()->SetInt("coins", 1);
    int in_memory = 0, on_file = 0;
    for (rlim_t spare = 0; spare <= 6; ++spare) {
        SCOPED_TRACE(std::to_string(spare) + " spare file handles");
        int fds[2];
        ASSERT_EQ(pipe(fds), 0);
        const pid_t pid = fork();
        ASSERT_GE(pid, 0);
        if (pid == 0) {
            constexpr int kReport = 3;
            if (dup2(fds[1], kReport) != kReport) _exit(1);
            close_range(kReport + 1, ~0u, 0);
            const rlimit limit{kReport + 1 + spare, kReport + 1 + spare};
            if (setrlimit(RLIMIT_NOFILE, &limit) != 0) _exit(1);
            std::string report;
            auto store =
                PrefsStore::Open(db_path_, [&](const std::string& l) { report += l + "\n"; });
            report = fmt::format("{} {}\n", store->IsInMemory() ? "memory" : "file",
                                 store->GetInt("coins")) +
                     report;
            store.reset();
            _exit(WriteAll(kReport, report) ? 0 : 1);
        }
        close(fds[1]);
        const std::string report = ReadAll(fds[0]);
        close(fds[0]);
        const int status = WaitFor(pid);
        ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << report;

        if (report.rfind("memory 0\n", 0) == 0) {
            ++in_memory;
            EXPECT_THAT(report, HasSubstr("kept in memory"));
            EXPECT_EQ(std::count(report.begin(), report.end(), '\n'), 2) << "logged once";
        } else {
            ++on_file;
            EXPECT_EQ(report, "file 1\n");
        }
        EXPECT_EQ(Strays(dir_), std::vector<std::string>{});
    }
    EXPECT_GT(in_memory, 0);
    EXPECT_GT(on_file, 0);
    EXPECT_EQ(Open()->GetInt("coins"), 1);
    EXPECT_TRUE(log_.empty());
}

}  // namespace
}  // namespace hs
