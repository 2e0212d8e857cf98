/*
 * Keeps a coin balance in memory, mirrors it on a label and writes it to the preference store.
 * SetMoney and ChangeMoney share one path: clamp the sum, refresh the label, then save. Two of the
 * developer functions change the store alone, so store and memory can differ until the next save
 * or scene start.
 */
#include "economy/money_management.h"

#include <algorithm>
#include <limits>

#include "economy/coin_format.h"
#include "platform/core/engine.h"
#include "platform/store/prefs_store.h"

HS_REGISTER(MoneyManagement, hs::Component) {
    c.field("totalMoney", &MoneyManagement::totalMoney);
    c.field("totalMoneyKey", &MoneyManagement::totalMoneyKey);
    c.field("totalMoneyText", &MoneyManagement::totalMoneyText);
    c.field("audioSource", &MoneyManagement::audioSource);
    c.field("buyClip", &MoneyManagement::buyClip);
    c.field("errorClip", &MoneyManagement::errorClip);
    c.op("UpdateDisplay", &MoneyManagement::UpdateDisplay);
    c.op("SetMoney", &MoneyManagement::SetMoney);
    c.op("ChangeMoney", &MoneyManagement::ChangeMoney);
    c.op("PlayAudio", &MoneyManagement::PlayAudio);
}

namespace {

constexpr const char* kBalanceKey = "GameScore";

// A sum that stays a 32-bit balance: it stops at the limits instead of
// overflowing, which would be undefined and could turn a fortune negative.
int32_t AddCoins(int32_t balance, int64_t amount) {
    // Adding in 64 bits leaves room for the check: 2,147,483,000 plus 1,000 gives 2,147,484,000,
    // which is cut to 2,147,483,647.
    int64_t sum = int64_t(balance) + amount;
    return int32_t(std::clamp<int64_t>(sum, std::numeric_limits<int32_t>::min(),
                                       std::numeric_limits<int32_t>::max()));
}

}  // namespace

void MoneyManagement::Start() {
    audioSource = GetComponent<hs::AudioSource>();
    totalMoney = engine().prefs().GetInt(kBalanceKey);
    UpdateDisplay();
}

void MoneyManagement::UpdateDisplay() { totalMoneyText->text = FormatBalance(totalMoney); }

void MoneyManagement::SetMoney(int32_t value) {
    totalMoney = AddCoins(totalMoney, value);
    UpdateDisplay();
    engine().prefs().SetInt(kBalanceKey, totalMoney);
}

void MoneyManagement::ChangeMoney(int32_t value) {
    // The sum starts from the balance in memory, not from the number stored under `totalMoneyKey`:
    // with 300 in memory and 50 stored, adding 100 writes 400.
    totalMoney = AddCoins(totalMoney, value);
    UpdateDisplay();
    engine().prefs().SetInt(totalMoneyKey, totalMoney);
}

void MoneyManagement::PlayAudio(int32_t id) {
    audioSource->PlayOneShot(id != 0 ? errorClip : buyClip);
}

// The balance in memory survives this, so the next SetMoney writes it back to the store.
void MoneyManagement::EraseSavedKeys() { engine().prefs().DeleteAll(); }

void MoneyManagement::AddMillionToSavedKey() {
    hs::PrefsStore& prefs = engine().prefs();
    // Starts from the stored number. If `totalMoneyKey` is also "GameScore", the next SetMoney
    // overwrites the result, because it counts from memory.
    prefs.SetInt(totalMoneyKey, AddCoins(prefs.GetInt(totalMoneyKey), 1'000'000));
}

void MoneyManagement::AddFiveHundred() {
    hs::PrefsStore& prefs = engine().prefs();
    prefs.SetInt(kBalanceKey, AddCoins(totalMoney, 500));
    totalMoney = prefs.GetInt(kBalanceKey);
    totalMoneyText->text = std::to_string(totalMoney);
}

#if HEARTHSIDE_DEV_KEYS
void MoneyManagement::Awake() {
    hs::Input& input = engine().input();
    eraseKey_ = input.Key("F6");
    millionKey_ = input.Key("F7");
    fiveHundredKey_ = input.Key("F8");
}

void MoneyManagement::Update() {
    const hs::Input& input = engine().input();
    // Separate tests, not a chain: F6 and F7 pressed in one frame erase the store and then add the
    // million to what is left.
    if (input.GetKeyDown(eraseKey_)) EraseSavedKeys();
    if (input.GetKeyDown(millionKey_)) AddMillionToSavedKey();
    if (input.GetKeyDown(fiveHundredKey_)) AddFiveHundred();
}
#endif
