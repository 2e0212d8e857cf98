/*
 * Turns trigger events into two flags and the flags into the pass controls. OnTriggerStay raises
 * playerIn and ballIn, OnTriggerExit clears them, and Update reads them each frame to show or hide
 * the controls.
 */
#include "activities/play_game.h"

#include "activities/activity_steps.h"
#include "activities/activity_tags.h"
#include "level/game_manager.h"
#include "platform/core/tags.h"

using namespace hs;

HS_REGISTER(PlayGame, Component) {
    c.field("Controls", &PlayGame::Controls);
    c.field("GM", &PlayGame::GM);
    c.field("ft", &PlayGame::ft);
    c.field("playerIn", &PlayGame::playerIn);
    c.field("ballIn", &PlayGame::ballIn);
}

// Counts 5, 4 and 3 give daughter, son, daughter; a count without its own case, such as 2 or 1,
// gives the son.
const char* PlayGame::PassPrompt(int32_t goalsNeeded) {
    switch (goalsNeeded) {
        case 5:
        case 3:
        case 0:
            return "Pass the Ball to Your Daughter";
        default:
            return "Pass the Ball to Your Son";
    }
}

void PlayGame::Start() {
    playerIn = false;
    ballIn = false;
    GM = GameManager::Find(object().world());
}

// Repeats while a body stays inside, so the camera and the play controls are switched off again if
// something else turns them on meanwhile.
void PlayGame::OnTriggerStay(Object& other) {
    if (other.tag() == tags::kFootBall) ballIn = true;
    if (other.tag() == tags::kPlayer) {
        playerIn = true;
        GM->MainCamera->SetActive(false);
        GM->GuiOff();
        // Level is used directly as the index, so it must lie within LevelZones.
        FirstChildOf(*GM->LevelZones.at(size_t(GM->Level))).SetActive(true);
    }
}

void PlayGame::OnTriggerExit(Object& other) {
    if (other.tag() == tags::kFootBall) ballIn = false;
    if (other.tag() == tags::kPlayer) playerIn = false;
}

void PlayGame::Update() {
    if (playerIn && ballIn) {
        Controls->SetActive(true);
        ft->Ins->text = PassPrompt(ft->count);
    } else {
        Controls->SetActive(false);
    }
}
