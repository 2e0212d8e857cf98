// Level controller: the clock, the start view, the screen fade, the
// instruction panel and the overlay switches. All waits are in scaled time.
#include <cmath>

#include "level/game_manager.h"
#include "level/quest.h"
#include "platform/core/engine.h"
#include "platform/core/scene_access.h"
#include "platform/core/text.h"

#include <fmt/format.h>

using namespace hs;

std::string GameManager::ClockLabel(float remaining, float& minutesOut, float& secondsOut) {
    // Whole minutes, then the seconds within the minute rounded to the nearest
    // whole number (halves to even). A remainder that rounds up to 60 is carried
    // into the minutes, so 59.6 s shows as 01:00 and the label never reads :60.
    float m = std::floor(remaining / 60.0f);
    float s = std::nearbyint(remaining - m * 60.0f);
    if (s >= 60) {
        m += 1;
        s -= 60;
    }
    minutesOut = m;
    secondsOut = s;
    return fmt::format("{:02}:{:02}", int(m), int(s));
}

void GameManager::LateUpdate() {
    if (timerStart && timer > 0) {
        timer -= time().deltaTime();
        if (timer < 0) timer = 0;
    }
    TimerText->text = ClockLabel(timer, minutes, seconds);
    if (timerStart && timer <= 0) StartRoutine(LevelFailed());
}

void GameManager::GuiOn() { SetEachActive(PlayModeGUI, true); }
void GameManager::GuiOff() { SetEachActive(PlayModeGUI, false); }
void GameManager::MapOff() { Map->SetActive(false); }

void GameManager::LetsView() {
    StartView->alpha = 1;
    StartView->object().SetActive(true);
    StartRoutine(ViewRoutine());
}

Routine GameManager::ViewRoutine() {
    if (StartView->alpha > 0) {
        StartView->alpha -= 0.01f;
        co_await Wait(0.0005);
        StartRoutine(ViewRoutine());
        co_return;
    }
    StartView->object().SetActive(false);
}

void GameManager::ImageFade() { StartRoutine(fading()); }

Routine GameManager::fading() {
    f_Image->object().SetActive(true);
    f_Image->alpha = 0;
    for (int i = 0; i < 21; ++i) {
        f_Image->alpha += 0.05f;
        co_await Wait(0.005);
    }
    co_await Wait(1);
    StartRoutine(unFading());
}

Routine GameManager::unFading() {
    f_Image->object().SetActive(true);
    f_Image->alpha = 1;
    for (int i = 0; i < 21; ++i) {
        f_Image->alpha -= 0.05f;
        co_await Wait(0.005);
    }
    f_Image->object().SetActive(false);
}

void GameManager::LevelInstructions() { StartRoutine(Instructions()); }

Routine GameManager::Instructions() {
    co_await Wait(2);
    Instruction->SetActive(true);
    StatementText->text.clear();
    std::string statement = GetComponent<Quest>()->LevelStatements.at(size_t(Level));
    co_await Wait(1);
    // One character at a time; a character may take several bytes.
    for (std::string_view ch : Utf8Characters(statement)) {
        StatementText->text += ch;
        ButtonClick();
        co_await Wait(0.05);
    }
    co_await Wait(0.4);
    OkButton->SetActive(true);
    co_await Wait(0.4);
    // A player may press OK within these 0.4 s; stopping game time after the
    // panel has closed would freeze the level with nothing on screen to resume it.
    if (Instruction->activeSelf()) SetTimeScale(0);
}
