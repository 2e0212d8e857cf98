// The coin wallet: which key each change is saved under, a balance that
// stops at the limits of its type, and the developer functions.
#include "economy/money_management.h"

#include <gtest/gtest.h>

#include <limits>

#include "../platform/engine_fixture.h"
#include "platform/store/prefs_store.h"

namespace hs::testing {

// Runs a MoneyManagement component in a test engine, with balances stored in the preferences
// beforehand and read back after each change. StartWallet builds the wallet and runs a frame, so a
// test has to call Save before it. The tests compare three places that can differ: the saved
// value, the balance in memory and the label's text.
class WalletTest : public EngineFixture {
protected:
    // A wallet that has run its scene-start step.
    MoneyManagement& StartWallet(const std::string& key = "GameScore") {
        Object* o = world().CreateObject("Wallet");
        label_ = o->AddComponent<Label>();
        o->AddComponent<AudioSource>();
        auto* wallet = o->AddComponent<MoneyManagement>();
        wallet->totalMoneyKey = key;
        wallet->totalMoneyText = label_;
        // The key and label are set before this frame, in which the wallet takes up the saved
        // balance and writes its label.
        Frames(1);
        return *wallet;
    }
    void Save(const std::string& key, int32_t value) { engine().prefs().SetInt(key, value); }
    int32_t Saved(const std::string& key) { return engine().prefs().GetInt(key); }
    Label* label_ = nullptr;
};

TEST_F(WalletTest, SetMoneySavesGameScoreAndChangeMoneyTheAuthoredKey) {
    Save("GameScore", 40);
    // The starting balance comes from GameScore although the authored key is Bank. SetMoney adds
    // 20 to the 40 and saves 60 under GameScore; ChangeMoney adds 1000 and saves under Bank,
    // leaving GameScore at 60.
    MoneyManagement& wallet = StartWallet("Bank");
    EXPECT_EQ(label_->text, "40");
    wallet.SetMoney(20);
    EXPECT_EQ(Saved("GameScore"), 60);
    EXPECT_EQ(label_->text, "60");
    wallet.ChangeMoney(1000);
    EXPECT_EQ(wallet.GetMoney(), 1060);
    EXPECT_EQ(label_->text, "1,060");
    EXPECT_EQ(Saved("Bank"), 1060);
    EXPECT_EQ(Saved("GameScore"), 60);
}

TEST_F(WalletTest, BalanceStopsAtTheLimitsInsteadOfWrappingAround) {
    constexpr int32_t kMax = std::numeric_limits<int32_t>::max();
    constexpr int32_t kMin = std::numeric_limits<int32_t>::min();
    Save("GameScore", kMax - 10);
    MoneyManagement& wallet = StartWallet();
    // The true sum is 90 past the largest value, so the limit has to be applied without a signed
    // 32-bit overflow.
    wallet.SetMoney(100);
    EXPECT_EQ(wallet.GetMoney(), kMax);
    EXPECT_EQ(Saved("GameScore"), kMax);
    wallet.totalMoney = kMin + 5;
    wallet.SetMoney(-100);
    EXPECT_EQ(wallet.GetMoney(), kMin);
}

TEST_F(WalletTest, EraseKeyLeavesTheBalanceShownUntilTheNextSceneStart) {
    Save("GameScore", 1500);
    MoneyManagement& wallet = StartWallet();
    wallet.EraseSavedKeys();
    EXPECT_EQ(Saved("GameScore"), 0);
    EXPECT_EQ(wallet.GetMoney(), 1500);
    EXPECT_EQ(label_->text, "1,500");
    // A second wallet plays the part of the next scene start. From here label_ points at its
    // label, no longer at the first one's.
    MoneyManagement& next = StartWallet();
    EXPECT_EQ(next.GetMoney(), 0);
    EXPECT_EQ(label_->text, "0");
}

TEST_F(WalletTest, MillionKeyAddsToTheSavedValueOnlyUntilSetMoneyOverwritesIt) {
    Save("GameScore", 200);
    MoneyManagement& wallet = StartWallet();
    wallet.AddMillionToSavedKey();
    EXPECT_EQ(Saved("GameScore"), 1000200);
    EXPECT_EQ(wallet.GetMoney(), 200);
    EXPECT_EQ(label_->text, "200");
    // The balance in memory is still 200, so this saves 200 + 1 and the added million is lost.
    wallet.SetMoney(1);
    EXPECT_EQ(Saved("GameScore"), 201);
}

TEST_F(WalletTest, FiveHundredKeyShowsThePlainNumberUntilTheNextUpdate) {
    Save("GameScore", 1000);
    MoneyManagement& wallet = StartWallet();
    wallet.AddFiveHundred();
    EXPECT_EQ(Saved("GameScore"), 1500);
    EXPECT_EQ(wallet.GetMoney(), 1500);
    EXPECT_EQ(label_->text, "1500");
    wallet.UpdateDisplay();
    EXPECT_EQ(label_->text, "1,500");
}

// All three keys in one frame act in the order erase, million, five hundred;
// a build without developer keys ignores them.
TEST_F(WalletTest, DeveloperKeysActOnlyInDeveloperBuilds) {
    Save("GameScore", 300);
    Save("Level", 4);
    MoneyManagement& wallet = StartWallet("Bank");
    Input& input = engine().input();
    for (const char* key : {"F6", "F7", "F8"}) input.SetKey(input.Key(key), true);
    Frames(1);
#if HEARTHSIDE_DEV_KEYS
    // The erase clears Level too, not just the wallet's keys. The million then goes onto an empty
    // Bank, and the five hundred onto the 300 still in memory, which saves 800 under GameScore.
    // Had the erase come last, all three would read 0.
    EXPECT_EQ(Saved("Level"), 0);
    EXPECT_EQ(Saved("Bank"), 1000000);
    EXPECT_EQ(Saved("GameScore"), 800);
    EXPECT_EQ(wallet.GetMoney(), 800);
    EXPECT_EQ(label_->text, "800");
#else
    EXPECT_EQ(Saved("Level"), 4);
    EXPECT_EQ(Saved("Bank"), 0);
    EXPECT_EQ(Saved("GameScore"), 300);
    EXPECT_EQ(wallet.GetMoney(), 300);
#endif
}

}  // namespace hs::testing
