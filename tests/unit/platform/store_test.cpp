// The saved-key store's behaviour on a sound file, in memory, and when a
// write cannot be saved; where the store lives.
#include <climits>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "store_fixture.h"

namespace hs {
namespace {

using namespace store_testing;
using testing::HasSubstr;

// Basic behaviour, for the file-backed store and the in-memory one alike.
class StoreKindTest : public StoreTest, public testing::WithParamInterface<bool> {
protected:
    // The suite parameter picks the kind of store: true gives the one held in memory, false the
    // fixture's file-backed one.
    std::unique_ptr<PrefsStore> Make() { return GetParam() ? PrefsStore::OpenInMemory() : Open(); }
};

INSTANTIATE_TEST_SUITE_P(Kinds, StoreKindTest, testing::Bool(),
                         [](const auto& info) { return info.param ? "Memory" : "File"; });

TEST_P(StoreKindTest, AbsentKeysReadZeroAndAStoredZeroIsPresent) {
    auto store = Make();
    EXPECT_EQ(store->GetInt("never"), 0);
    EXPECT_FALSE(store->HasKey("never"));
    // GetInt answers 0 both for a missing key and for a stored 0, so only HasKey can tell them
    // apart.
    store->SetInt("zero", 0);
    EXPECT_TRUE(store->HasKey("zero"));
    EXPECT_EQ(store->GetInt("zero"), 0);
    EXPECT_FALSE(store->HasKey("never"));
    EXPECT_TRUE(log_.empty());
}

TEST_P(StoreKindTest, OverwritesKeepOneEntryPerKey) {
    auto store = Make();
    store->SetInt("other", 7);
    // Both ends of the int32 range, a negative and a zero pass through the same key, so none of
    // them may be cut short or taken as an erase. The last value, 42, is the one All() must list.
    for (int32_t v : {1, INT32_MAX, INT32_MIN, -1, 0, 42}) {
        store->SetInt("coins", v);
        EXPECT_EQ(store->GetInt("coins"), v);
    }
    using Entries = std::vector<std::pair<std::string, int32_t>>;
    // All() lists by key and not by time of writing: "coins" comes first although "other" was
    // stored before it.
    EXPECT_EQ(store->All(), (Entries{{"coins", 42}, {"other", 7}}));
}

TEST_P(StoreKindTest, DeleteAllRemovesEveryKey) {
    auto store = Make();
    for (const char* key : {"a", "b", "c"}) store->SetInt(key, 3);
    store->DeleteAll();
    EXPECT_TRUE(store->All().empty());
    EXPECT_FALSE(store->HasKey("b"));
    EXPECT_EQ(store->GetInt("b"), 0);
    // The store must stay usable after being emptied, and take back a key it held before.
    store->SetInt("b", 9);
    EXPECT_EQ(store->GetInt("b"), 9);
}

TEST_P(StoreKindTest, KeysAreStoredVerbatim) {
    // Quotes, SQL text, wildcards and a parameter marker must all count as plain characters. The
    // key with a nul inside needs its length given, since a bare literal would end at the nul; the
    // separate key "nul" is what it would become if cut there.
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
        // Values start at 1 because 0 is what an absent key reads.
        store->SetInt(keys[i], int32_t(i) + 1);
        expected.emplace_back(keys[i], int32_t(i) + 1);
    }
    // Reading waits until all keys are written, so that two keys falling together show up: were
    // key #9 cut to "nul", key #10 would overwrite it and it would read 11 instead of 10.
    for (size_t i = 0; i < keys.size(); ++i)
        EXPECT_EQ(store->GetInt(keys[i]), int32_t(i) + 1) << "key #" << i;
    // A pattern or a prefix must not match anything else.
    EXPECT_FALSE(store->HasKey("anything"));
    EXPECT_FALSE(store->HasKey("IT'S"));
    // A default-constructed view is the empty key, not NULL.
    EXPECT_EQ(store->GetInt(std::string_view{}), store->GetInt(""));
    // std::string compares byte by byte, so All() has to return the keys in byte order, not in the
    // order of some language.
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(store->All(), expected);
}

TEST_F(StoreTest, ReopenKeepsWritesAndErases) {
    // The temporary store is destroyed at the end of this statement, so the file is closed before
    // the next Open().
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
    // A fatal failure inside a helper only leaves the helper; this macro makes it end the test as
    // well.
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

TEST_F(StoreTest, AFullDiskFailsTheWriteThatNeedsRoomAndKeepsTheOthers) {
    // This row exists before the disk fills, so the overwrite further down has a place to go.
    Open()->SetInt("coins", 1);
    auto store = Open(db_path_, DiskFull());
    ASSERT_FALSE(store->IsInMemory());
    std::string error;
    int saved = 0;
    // The cap ends the loop if the disk never fills; the error is then empty and the next check
    // fails. After the loop `saved` is both the number of keys stored and the number in the
    // refused key: with key-0 to key-4 stored, it is 5 and key-5 failed.
    while (error.empty() && saved < 10000) {
        error = store->SetInt("key-" + std::to_string(saved), saved);
        if (error.empty()) ++saved;
    }
    EXPECT_THAT(error, HasSubstr("cannot save 'key-" + std::to_string(saved) +
                                 "' = " + std::to_string(saved) + ": database or disk is full"));
    ASSERT_EQ(log_.size(), 1u);
    EXPECT_EQ(log_[0], "prefs store: " + error);
    // A refused write must not be visible in the open store either.
    EXPECT_FALSE(store->HasKey("key-" + std::to_string(saved)));
    EXPECT_EQ(store->SetInt("coins", 2), "") << "an overwrite needs no new room";
    store.reset();

    store = Open();
    EXPECT_EQ(store->GetInt("coins"), 2);
    // The one extra entry is "coins".
    EXPECT_EQ(store->All().size(), size_t(saved) + 1);
}

// Environment variables belong to the whole process, so each test puts back the ones it changes.
class UserDataDirTest : public testing::Test {
protected:
    void SetUp() override {
        for (const char* name : {"XDG_DATA_HOME", "HOME"}) {
            const char* v = std::getenv(name);
            // The text is copied because a later setenv may invalidate the pointer from getenv. An
            // unset variable is kept as nullopt, apart from one set to an empty string.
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
    // An override is used as it stands, while the other two bases get the "hearthside" folder
    // added. An empty or relative XDG_DATA_HOME counts as unset and HOME is used.
    const Case cases[] = {
        {"/games/data", "/xdg", "/home/ann", "/games/data"},
        {std::nullopt, "/xdg", "/home/ann", "/xdg/hearthside"},
        {std::nullopt, nullptr, "/home/ann", "/home/ann/.local/share/hearthside"},
        {std::nullopt, "", "/home/ann", "/home/ann/.local/share/hearthside"},
        {std::nullopt, "relative/xdg", "/home/ann", "/home/ann/.local/share/hearthside"},
    };
    for (const Case& c : cases) {
        // Both variables are set or cleared for every case, so nothing carries over from the case
        // before.
        Set("XDG_DATA_HOME", c.xdg);
        Set("HOME", c.home);
        EXPECT_EQ(UserDataDir(c.override), c.expected)
            << "xdg=" << (c.xdg ? c.xdg : "(unset)") << " override=" << c.override.has_value();
    }
}

}  // namespace
}  // namespace hs
