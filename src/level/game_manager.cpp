// Level controller: registry, scene start, per-level set-up, the OK button,
// the information pop-up and the control-mode switches.
#include "level/game_manager.h"

#include "ads/advertisement_manager.h"
#include "economy/in_app_purchase.h"
#include "platform/core/class_wide.h"
#include "platform/core/engine.h"
#include "platform/core/log.h"
#include "platform/core/scene_access.h"
#include "platform/packages/minimap.h"
#include "platform/store/prefs_store.h"
#include "player/outfits/player_texture.h"
#include "story/chat_box.h"
#include "story/cut_scene_manager.h"
#include "world/main_door.h"

using namespace hs;

HS_CLASS_WIDE(GameManager, Run);
HS_REGISTER(GameManager, Component) {
    // A PickMe is declared a kind of GameManager but is no level controller:
    // the game's lookups and scripts' `GameManager` find the controller only.
    c.ownKindOnly();
    c.field("EnableObjects", &GameManager::EnableObjects).entries(GameManager::kLevels);
    c.field("UD", &GameManager::UD).entries(GameManager::kLevels);
    c.field("References", &GameManager::References);
    c.field("levelPosition", &GameManager::levelPosition).entries(GameManager::kLevels);
    c.field("LevelZones", &GameManager::LevelZones).entries(GameManager::kLevels);
    c.field("SelectedRoom", &GameManager::SelectedRoom);
    c.field("Player", &GameManager::Player);
    c.field("LevelPics", &GameManager::LevelPics).entries(GameManager::kLevels);
    c.field("PlayModeGUI", &GameManager::PlayModeGUI);
    c.field("CarGUI", &GameManager::CarGUI);
    c.field("CharacterGUI", &GameManager::CharacterGUI);
    c.field("Joystick", &GameManager::Joystick);
    c.field("Controls", &GameManager::Controls);
    c.field("MainCamera", &GameManager::MainCamera);
    c.field("Car", &GameManager::Car);
    c.field("SuccessFailCam", &GameManager::SuccessFailCam);
    c.field("tutorialSeen", &GameManager::tutorialSeen);
    c.field("TutorialPanel", &GameManager::TutorialPanel);
    c.field("CarCamera", &GameManager::CarCamera);
    c.field("Level", &GameManager::Level);
    c.field("ControlNumber", &GameManager::ControlNumber);
    c.field("Bag", &GameManager::Bag);
    c.field("Click", &GameManager::Click);
    c.field("timer", &GameManager::timer);
    c.field("minutes", &GameManager::minutes);
    c.field("seconds", &GameManager::seconds);
    c.field("CompletedLevelImage", &GameManager::CompletedLevelImage);
    c.field("f_Image", &GameManager::f_Image);
    c.field("CarInButton", &GameManager::CarInButton);
    c.field("StartView", &GameManager::StartView);
    c.field("StatementText", &GameManager::StatementText);
    c.field("OkButton", &GameManager::OkButton);
    c.field("CarControlsCanvas", &GameManager::CarControlsCanvas);
    c.field("Map", &GameManager::Map);
    c.field("InfoText", &GameManager::InfoText);
    c.field("WinEndText", &GameManager::WinEndText);
    c.field("TimerText", &GameManager::TimerText);
    c.field("EyeCutScene", &GameManager::EyeCutScene);
    c.field("KickControls", &GameManager::KickControls);
    c.field("LevelNineRace", &GameManager::LevelNineRace);
    c.field("sprint", &GameManager::sprint);
    c.field("WinText", &GameManager::WinText);
    c.field("RateBtnInWin", &GameManager::RateBtnInWin);
    c.field("DoorLockedPanel", &GameManager::DoorLockedPanel);
    c.field("PopupCanvas", &GameManager::PopupCanvas);
    c.field("Instruction", &GameManager::Instruction);
    c.field("Win", &GameManager::Win);
    c.field("Loose", &GameManager::Loose);
    c.field("RateUs", &GameManager::RateUs);
    c.field("Pause", &GameManager::Pause);
    c.field("Info", &GameManager::Info);
    c.field("WinEnd", &GameManager::WinEnd);
    c.field("Setting", &GameManager::Setting);
    c.field("ControlsTutorial", &GameManager::ControlsTutorial);
    c.field("levelUp", &GameManager::levelUp);
    c.field("LevelFail", &GameManager::LevelFail);
    c.field("timerStart", &GameManager::timerStart);
    c.field("PromoPackageOne", &GameManager::PromoPackageOne);
    c.field("PromoPackageTwo", &GameManager::PromoPackageTwo);
    c.field("PromoPackageThree", &GameManager::PromoPackageThree);

    c.op("LevelRequirement", &GameManager::LevelRequirement);
    c.op("LevelPositions", &GameManager::LevelPositions);
    c.op("CutSceneManagement", &GameManager::CutSceneManagement);
    c.op("StartOk", &GameManager::StartOk);
    c.op("LevelInfo", &GameManager::LevelInfo);
    c.op("InfoOk", &GameManager::InfoOk);
    c.op("CharacterControls", &GameManager::CharacterControls);
    c.op("CharacterControlsOff", &GameManager::CharacterControlsOff);
    c.op("CarControls", &GameManager::CarControls);
    c.op("PlayerCar", &GameManager::PlayerCar);
    c.op("PlayerUniform", &GameManager::PlayerUniform);
    c.op("GuiOn", &GameManager::GuiOn);
    c.op("GuiOff", &GameManager::GuiOff);
    c.op("MapOff", &GameManager::MapOff);
    c.op("LetsView", &GameManager::LetsView);
    c.op("ImageFade", &GameManager::ImageFade);
    c.op("LevelInstructions", &GameManager::LevelInstructions);
    c.op("ViewRoutine", &GameManager::ViewRoutine);
    c.op("fading", &GameManager::fading);
    c.op("unFading", &GameManager::unFading);
    c.op("Instructions", &GameManager::Instructions);
    c.op("LevelComplete", &GameManager::LevelComplete);
    c.op("failLevel", &GameManager::failLevel);
    c.op("LevelSuccessful", &GameManager::LevelSuccessful);
    c.op("LevelFailed", &GameManager::LevelFailed);
    c.op("PauseMenu", &GameManager::PauseMenu);
    c.op("Resume", &GameManager::Resume);
    c.op("Restart", &GameManager::Restart);
    c.op("Home", &GameManager::Home);
    c.op("NextLevel", &GameManager::NextLevel);
    c.op("HomeSuccess", &GameManager::HomeSuccess);
    c.op("ButtonClick", &GameManager::ButtonClick);
    c.op("rateUs", &GameManager::rateUs);
    c.op("AdsCode", &GameManager::AdsCode);
    c.op("PromoOne", &GameManager::PromoOne);
    c.op("PromoTwo", &GameManager::PromoTwo);
    c.op("PromoThree", &GameManager::PromoThree);
}

// Takes the first component that answers to exactly this class. The check inside the loop is
// needed because the search can also yield derived kinds, which must not be mistaken for the
// controller.
GameManager* GameManager::Find(World& world) {
    for (Component* c : world.FindAll(StaticClass(), false))
        if (c->classInfo().AnswersTo(StaticClass())) return static_cast<GameManager*>(c);
    return nullptr;
}

void GameManager::SetTimeScale(float s) { engine().time().SetTimeScale(s); }

// Relies on Map being set and carrying a MiniMap.
void GameManager::FollowOnMap(Object* target) { Map->GetComponent<MiniMap>()->Follow(target); }

// The shop's selection is used directly as an index. An ID outside the list, negative ones
// included, makes at() throw std::out_of_range, while an unset entry comes back as null, which
// LevelPositions reports as a MissingReference.
Object* GameManager::CurrentPlayer() const { return Player.at(size_t(InAppPurchase::ID)).get(); }

// Brings the scene to a neutral state, switches on what belongs to the stored level, then opens it
// from the two tables further down. Level comes straight from the preferences, so the lists used
// here are guarded against a value that does not fit them.
void GameManager::Start() {
    // The time scale belongs to the engine, so a 0 set by a panel of the previous level could
    // still be in force.
    SetTimeScale(1);
    ControlNumber = engine().prefs().GetInt("C_Num");
    Invoke(&GameManager::MapOff, 0.1);
    Level = engine().prefs().GetInt("Level");
    LetsView();
    // Run is static and outlives the scene; without this a new level would begin in the previous
    // level's running mode.
    Run = false;
    GuiOff();
    Controls->SetActive(false);
    // Every zone is set, not just the chosen one, so zones left active in the scene are switched
    // off. With a Level outside the list they all end up inactive.
    for (size_t i = 0; i < LevelZones.size(); ++i) LevelZones[i]->SetActive(int32_t(i) == Level);
    // A list shorter than the number of levels enables nothing extra, and unset references in an
    // entry are skipped.
    if (Level >= 0 && size_t(Level) < EnableObjects.size())
        for (auto& o : EnableObjects[size_t(Level)].Enable)
            if (o) o->SetActive(true);
    if (Level >= 0 && size_t(Level) < UD.size())
        for (auto& door : UD[size_t(Level)].Doors) {
            // An empty slot is passed over silently. An object without a MainDoor is logged
            // instead, and the remaining doors are still unlocked.
            if (!door) continue;
            if (auto* main = door->GetComponent<MainDoor>())
                main->UnLocked = true;
            else
                hs::LogLine("{} is listed as a level's door but carries no MainDoor", door->Path());
        }
    // The tables below are indexed unchecked, so any other number must leave here. Its zones,
    // objects and doors have been handled by then, but no opening starts and the player is not
    // placed.
    if (Level < 0 || Level > 19) return;

    // The start table: the opening first, then the placement (level 0 the
    // other way round), then the clock value and the level's extra switch.
    static constexpr bool kDirector[kLevels] = {true,  true, false, true,  false, true,  true,
                                                false, true, false, false, false, false, false,
                                                false, true, false, false, false, false};
    // Level 3 has the longest clock with 250, levels 4 and 5 the shortest with 120, and from level
    // 7 on it is 160 throughout.
    static constexpr float kClock[kLevels] = {200, 200, 200, 250, 120, 120, 140, 160, 160, 160,
                                              160, 160, 160, 160, 160, 160, 160, 160, 160, 160};
    // Together with the opposite test after the opening, this makes LevelRequirement run exactly
    // once: before the opening on level 0, after it has been started on the others.
    if (Level == 0) LevelRequirement();
    // Level 3 is true in the table and opens with the camera director; level 2 is false and goes
    // straight to the instruction routine.
    if (kDirector[Level])
        CutSceneManagement();
    else
        StartRoutine(Instructions());
    if (Level != 0) LevelRequirement();
    timer = kClock[Level];
    // LevelRequirement has already shown the bag on levels 0 to 2, so this line matters for level
    // 19.
    if (Level <= 2 || Level == 19) Bag->SetActive(true);
    if (Level == 4) MainCamera->SetActive(false);
}

// Places the player, with additions for some levels: level 0 first turns the car camera off,
// levels 0 to 2 show the bag, and level 19 also moves the car. A number outside 0 to 19 matches no
// branch and changes nothing.
void GameManager::LevelRequirement() {
    if (Level == 0) {
        CarCamera->SetActive(false);
        LevelPositions();
        Bag->SetActive(true);
    } else if (Level == 1) {
        Bag->SetActive(true);
        LevelPositions();
    } else if (Level == 2) {
        LevelPositions();
        Bag->SetActive(true);
    } else if (Level >= 3 && Level <= 18) {
        LevelPositions();
    } else if (Level == 19) {
        // The first child of the zone marks where the car starts. It is checked before anything
        // moves, so a missing marker leaves both car and player where they were.
        Object* mark = LevelZones.at(19)->Child(0);
        if (!mark) throw MissingReference("level 19's zone has no car start marker");
        Car->SetPosition(mark->position());
        Car->SetRotation(mark->rotation());
        LevelPositions();
    }
}

// Activates the selected character and gives it the position and rotation of the level's start
// spot. A missing character or spot throws, so the level does not carry on with the player in an
// arbitrary place. The character is already active when the spot is checked.
void GameManager::LevelPositions() {
    Object* player = CurrentPlayer();
    if (!player) throw MissingReference("no player character for the shop's selection");
    player->SetActive(true);
    Object* spot = levelPosition.at(size_t(Level)).get();
    if (!spot) throw MissingReference("no start position for this level");
    player->SetPosition(spot->position());
    player->SetRotation(spot->rotation());
}

// The director is looked up on this same object and is only enabled here; it does the rest itself.
// When it is absent the call logs and returns, and Start does not fall back to the instruction
// routine.
void GameManager::CutSceneManagement() {
    if (auto* director = GetComponent<CutSceneManager>())
        director->SetEnabled(true);
    else
        hs::LogLine("Level {} opens with the camera director, which this scene lacks", Level);
}

// Ends the instruction panel and hands the level to the player: time runs, the pop-up closes, the
// map and GUI come up, and timerStart is set. The level then decides what follows: a chat on 3, 6
// and 10, the kick controls on 4, and the walking controls elsewhere.
void GameManager::StartOk() {
    // The advertisement manager is optional; without one the level starts all the same.
    if (auto* ads = AdvertisementManager::Get()) ads->StartInstuctions();
    SetTimeScale(1);
    Instruction->SetActive(false);
    PopupCanvas->object().SetActive(false);
    timerStart = true;
    Map->SetActive(true);
    GuiOn();
    if (Level == 3 || Level == 6 || Level == 10) {
        // The chat box is enabled before its statements are requested. This branch does not call
        // CharacterControls, so the walking controls are not switched on from here.
        auto* chat = References->GetComponent<ChatBox>();
        if (!chat) throw MissingReference("References carries no ChatBox");
        chat->SetEnabled(true);
        chat->LevelStatements();
    } else if (Level == 4) {
        KickControls->SetActive(true);
    } else {
        CharacterControls();
    }
}

// Shows the current statement again and freezes the game. InfoOk must follow to release it. Until
// then the scale of 0 also keeps PauseOnFocusLoss from opening the pause panel over this one.
void GameManager::LevelInfo() {
    InfoText->text = StatementText->text;
    PopupCanvas->object().SetActive(true);
    Info->SetActive(true);
    SetTimeScale(0);
}

// Undoes LevelInfo. The scale returns to 1, not to a remembered earlier value.
void GameManager::InfoOk() {
    PopupCanvas->object().SetActive(false);
    Info->SetActive(false);
    SetTimeScale(1);
}

// Switches to walking controls. The car's canvas is disabled as a component, whereas the other
// controls are activated as whole objects. The map keeps its current target.
void GameManager::CharacterControls() {
    SetEachActive(CharacterGUI, true);
    Controls->SetActive(true);
    Joystick->SetActive(true);
    sprint->SetActive(true);  // hidden by the drive before; on foot it is wanted again
    CarControlsCanvas->SetEnabled(false);
}

// Hides the walking controls without choosing a replacement: Controls and the car's canvas stay as
// they are.
void GameManager::CharacterControlsOff() {
    SetEachActive(CharacterGUI, false);
    Joystick->SetActive(false);
    sprint->SetActive(false);
}

// Shows the driving controls and points the map at the car. CharacterGUI and the joystick are not
// touched here; hiding those is the work of CharacterControlsOff.
void GameManager::CarControls() {
    SetEachActive(CarGUI, true);
    Controls->SetActive(false);
    sprint->SetActive(false);
    CarControlsCanvas->SetEnabled(true);
    FollowOnMap(Car.get());
}

// Changes the view and the map target but not the buttons, which CarControls handles. The car
// camera is activated before the main one goes off, so the switch does not pass through a state
// with both inactive.
void GameManager::PlayerCar() {
    CarCamera->SetActive(true);
    MainCamera->SetActive(false);
    CurrentPlayer()->SetActive(false);
    FollowOnMap(Car.get());
}

void GameManager::PlayerUniform() {
    auto* outfits = References->GetComponent<PlayerTexture>();
    if (!outfits) throw MissingReference("References carries no PlayerTexture");
    // Levels 0, 1 and 12 use the first texture; level 2, for example, already uses the second.
    if (Level < 2 || Level == 12)
        outfits->Texture1();
    else
        outfits->Texture2();
}
