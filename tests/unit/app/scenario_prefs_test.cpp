// A script's saved-key statements report a write the store could not save.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <sstream>

#include "../platform/store_fixture.h"
#include "platform/core/engine.h"
#include "platform/core/log.h"
#include "run_script_text.h"

namespace hs::testing {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;

class ScenarioPrefsTest : public store_testing::StoreTest {
protected:
    void SetUp() override {
        StoreTest::SetUp();
        Log::Get().SetEcho(false);
    }
    void TearDown() override {
        Log::Get().SetEcho(true);
        StoreTest::TearDown();
    }
};

TEST_F(ScenarioPrefsTest, AFullDiskFailsPrefsSetWithTheReason) {
    PrefsStore::Open(db_path_, nullptr)->SetInt("coins", 1);
    Engine engine(EngineConfig{dir_ / "assets", dir_, {}, store_testing::DiskFull()});
    // A key too long for the room left in the file's pages.
    const std::string key(6000, 'k');
    std::ostringstream out;
    EXPECT_THAT(
        RunScriptText(engine,
                      "prefs set coins 2\n"
                      "prefs set \"" +
                          key +
                          "\" 3\n"
                          "expect prefs.coins == 2\n",
                      out),
        ElementsAre(HasSubstr("t.scn:2: expected prefs set \"" + key + "\" 3, got cannot save '" +
                              key + "' = 3: database or disk is full (code 13)")));
}

}  // namespace
}  // namespace hs::testing
