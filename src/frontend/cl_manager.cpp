/*
 * Runs the level grid from the stored number of the highest open level. Start paints each button
 * once; a press then reaches LevelSelecter, which checks the lock, fills the panel and keeps the
 * level in `tempId`. LevelSelect stores that number and opens the loading scene, so LevelSelecter
 * has to come first. Both read the lock from the store at the moment of the press, not from
 * `levelID`.
 */
#include "frontend/cl_manager.h"

#include "frontend/button_click.h"
#include "platform/core/engine.h"
#include "platform/core/log.h"
#include "platform/store/prefs_store.h"

HS_REGISTER(CLManager, hs::Component) {
    c.field("levelID", &CLManager::levelID);
    c.field("tempId", &CLManager::tempId);
    c.field("levelKey", &CLManager::levelKey);
    c.field("levelIcons", &CLManager::levelIcons);
    c.field("lockImage", &CLManager::lockImage);
    c.field("levelCanvas", &CLManager::levelCanvas);
    c.field("instructions", &CLManager::instructions);
    c.field("LevelImage", &CLManager::LevelImage);
    c.field("Statement", &CLManager::Statement);
    c.field("LevelPanel", &CLManager::LevelPanel);
    c.field("LTextPanel", &CLManager::LTextPanel);
    c.field("Ltext", &CLManager::Ltext);
    c.field("clicksound", &CLManager::clicksound);
    c.op("LevelSelecter", &CLManager::LevelSelecter);
    c.op("LevelSelect", &CLManager::LevelSelect);
    c.op("TextOn", &CLManager::TextOn);
    c.op("back", &CLManager::back);
    c.op("OpenShop", &CLManager::OpenShop);
    c.op("OpenMenu", &CLManager::OpenMenu);
    c.op("reset", &CLManager::reset);
    c.op("ButtonClick", &CLManager::ButtonClick);
    c.op("abc", &CLManager::abc);
}

namespace {

constexpr const char* kSavedLevel = "SavedLevel";
// The scene that the reset has always opened. The build has no scene of that
// name, so the reset opens the level selector itself instead, which then
// starts again from the erased keys (only level 0 open).
constexpr const char* kResetScene = "LevelSlector";
constexpr const char* kSelectorScene = "LevelSelector";

}  // namespace

void CLManager::Awake() { backKey_ = engine().input().Key(hs::Input::kBackKey); }

void CLManager::Start() {
    engine().time().SetTimeScale(1);
    levelID = engine().prefs().GetInt(kSavedLevel);
    const std::vector<hs::Object*>& buttons = levelCanvas->children();
    for (size_t i = 0; i < buttons.size(); ++i) {
        hs::Ref<hs::Image> icon = buttons[i]->GetComponent<hs::Image>();
        // With `levelID` 3, children 0 to 3 get their own icon and child 4 onwards the lock. The
        // index is compared as a signed number, so a negative `levelID` would lock every button. A
        // list too short for its child makes at() throw.
        icon->picture = int64_t(i) <= levelID ? levelIcons.at(i) : lockImage.at(i);
    }
    StartRoutine(abc());
}

void CLManager::Update() {
    if (engine().input().GetKey(backKey_)) engine().LoadScene("Inappurchase");
}

hs::Routine CLManager::abc() {
    co_await hs::Wait(1);
    LTextPanel->SetActive(true);
    co_await hs::Wait(1);
    Ltext->SetActive(true);
}

void CLManager::LevelSelecter(int32_t level) {
    ButtonClick();
    // The saved level itself is open: with 4 saved, 4 passes and 5 is refused.
    if (level > engine().prefs().GetInt(kSavedLevel)) {
        hs::LogLine("Level is Locked");
        return;
    }
    LevelPanel->SetActive(true);
    LevelImage->picture = levelIcons.at(size_t(level));
    instructions->text = Statement.at(size_t(level));
    tempId = level;
    // The text is already filled in, but TextOn makes its object visible only after this delay.
    Invoke(&CLManager::TextOn, 2);
}

void CLManager::LevelSelect(int32_t) {
    ButtonClick();
    hs::PrefsStore& prefs = engine().prefs();
    // Before any LevelSelecter call, `tempId` is still the scene's value, or 0 if the scene sets
    // none.
    if (tempId > prefs.GetInt(kSavedLevel)) {
        hs::LogLine("Level is Locked");
    } else {
        // Saved before the scene change, because the choice reaches the next scenes through the
        // store.
        prefs.SetInt(levelKey, tempId);
        engine().LoadScene("Loading");
    }
    if (tempId >= 9) {
        prefs.SetInt("Unlocked", 1);
        prefs.SetInt("Unlocked1", 1);
    }
}

void CLManager::TextOn() { instructions->object().SetActive(true); }

void CLManager::back() {
    ButtonClick();
    LevelPanel->SetActive(false);
    // Hidden along with the panel, so that the next level opened starts without its text until
    // TextOn runs.
    instructions->object().SetActive(false);
}

void CLManager::OpenShop() {
    ButtonClick();
    engine().LoadScene("Inappurchase");
}

void CLManager::OpenMenu() {
    ButtonClick();
    engine().LoadScene("MainMenu");
}

void CLManager::reset() {
    ButtonClick();
    // This takes more than level progress: the coin balance and the chosen control scheme live in
    // the same store.
    engine().prefs().DeleteAll();
    engine().LoadScene(engine().SceneExists(kResetScene) ? kResetScene : kSelectorScene);
}

void CLManager::ButtonClick() { PlayButtonClick(*this, clicksound); }
