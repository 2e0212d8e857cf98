#pragma once
// The level controller: the hub of the level scene. When the scene starts it
// reads the chosen level, activates that level's zone and objects, unlocks its
// doors, places the player and opens the level; it runs the level clock, the
// fades and the instruction panel, switches between walking and driving
// controls, and ends the level in success or failure. Mission scripts find it
// as the scene's GameManager (GameManager::Find) and call its operations.
//
// Operations are split over three files: game_manager.cpp (set-up, controls),
// game_manager_clock.cpp (clock, fades, instructions) and
// game_manager_outcome.cpp (success, failure, panels, links).
#include <string>
#include <vector>

#include "level/levels.h"
#include "platform/audio/audio.h"
#include "platform/core/object.h"
#include "platform/core/registry.h"
#include "platform/ui/canvas.h"
#include "platform/ui/image.h"
#include "platform/ui/label.h"
#include "platform/ui/panel_group.h"
#include "platform/ui/picture.h"

namespace hs {
class AudioSource;
}

// The objects to activate when a level starts.
struct Enables {
    std::vector<hs::Ref<hs::Object>> Enable;
    static void Describe(hs::RecordBuilder<Enables>& r) { r.field("Enable", &Enables::Enable); }
};

// The doors (objects carrying a MainDoor) unlocked in a level.
struct UnlockedDoors {
    std::vector<hs::Ref<hs::Object>> Doors;
    static void Describe(hs::RecordBuilder<UnlockedDoors>& r) {
        r.field("Doors", &UnlockedDoors::Doors);
    }
};

class GameManager : public hs::Component {
    HS_COMPONENT(GameManager)
public:
    static constexpr int kLevels = kLevelCount;

    // The level controller of the running scene, or nullptr. Only a component
    // that is exactly a GameManager counts: classes derived from it are not
    // the controller and never take over the level.
    static GameManager* Find(hs::World& world);

    // Fields, in declaration order. Scene references and per-level arrays
    // (one entry per level) are set in the scene.
    std::vector<Enables> EnableObjects;
    std::vector<UnlockedDoors> UD;
    hs::Ref<hs::Object> References;
    std::vector<hs::Ref<hs::Object>> levelPosition;
    std::vector<hs::Ref<hs::Object>> LevelZones;
    std::vector<hs::Ref<hs::Object>> SelectedRoom;
    std::vector<hs::Ref<hs::Object>> Player;
    std::vector<const hs::Picture*> LevelPics;
    std::vector<hs::Ref<hs::Object>> PlayModeGUI;
    std::vector<hs::Ref<hs::Object>> CarGUI;
    std::vector<hs::Ref<hs::Object>> CharacterGUI;
    hs::Ref<hs::Object> Joystick;
    hs::Ref<hs::Object> Controls;
    hs::Ref<hs::Object> MainCamera;
    hs::Ref<hs::Object> Car;
    hs::Ref<hs::Object> SuccessFailCam;
    bool tutorialSeen = false;
    hs::Ref<hs::Object> TutorialPanel;
    hs::Ref<hs::Object> CarCamera;
    int32_t Level = 0;
    int32_t ControlNumber = 0;
    hs::Ref<hs::Object> Bag;
    const hs::SoundClip* Click = nullptr;
    float timer = 0;
    float minutes = 0;
    float seconds = 0;
    hs::Ref<hs::Image> CompletedLevelImage;
    hs::Ref<hs::PanelGroup> f_Image;
    hs::Ref<hs::Object> CarInButton;
    hs::Ref<hs::PanelGroup> StartView;
    hs::Ref<hs::Label> StatementText;
    hs::Ref<hs::Object> OkButton;
    hs::Ref<hs::Canvas> CarControlsCanvas;
    hs::Ref<hs::Object> Map;
    hs::Ref<hs::Label> InfoText;
    hs::Ref<hs::Label> WinEndText;
    hs::Ref<hs::Label> TimerText;
    hs::Ref<hs::Object> EyeCutScene;
    hs::Ref<hs::Object> KickControls;
    hs::Ref<hs::Object> LevelNineRace;
    hs::Ref<hs::Object> sprint;
    hs::Ref<hs::Object> WinText;
    hs::Ref<hs::Object> RateBtnInWin;
    hs::Ref<hs::Object> DoorLockedPanel;
    hs::Ref<hs::Canvas> PopupCanvas;
    hs::Ref<hs::Object> Instruction;
    hs::Ref<hs::Object> Win;
    hs::Ref<hs::Object> Loose;
    hs::Ref<hs::Object> RateUs;
    hs::Ref<hs::Object> Pause;
    hs::Ref<hs::Object> Info;
    hs::Ref<hs::Object> WinEnd;
    hs::Ref<hs::Object> Setting;
    hs::Ref<hs::Object> ControlsTutorial;
    bool levelUp = false;
    bool LevelFail = false;
    static inline bool Run = false;  // walk (false) or run (true); cleared at each level start
    bool timerStart = false;

    // Store package names of the three promoted games (settings).
    std::string PromoPackageOne, PromoPackageTwo, PromoPackageThree;

    // Level set-up and control modes.
    void Start() override;
    void LevelRequirement();
    void LevelPositions();
    void CutSceneManagement();
    void StartOk();
    void LevelInfo();
    void InfoOk();
    void CharacterControls();
    void CharacterControlsOff();
    void CarControls();
    void PlayerCar();
    void PlayerUniform();
    // The player character of this scene: the entry of Player at the shop's selection.
    hs::Object* CurrentPlayer() const;

    // Clock, start view, fades and instructions.
    void LateUpdate() override;
    void GuiOn();
    void GuiOff();
    void MapOff();
    void LetsView();
    void ImageFade();
    void LevelInstructions();
    hs::Routine ViewRoutine();
    hs::Routine fading();
    hs::Routine unFading();
    hs::Routine Instructions();
    // "MM:SS" for a remaining time in seconds; never shows 60 seconds.
    static std::string ClockLabel(float remaining, float& minutes, float& seconds);

    // Outcome and navigation.
    void LevelComplete();
    void failLevel();
    hs::Routine LevelSuccessful();
    hs::Routine LevelFailed();
    void PauseMenu();
    void Resume();
    void Restart();
    void Home();
    void NextLevel();
    void HomeSuccess();
    void ButtonClick();
    void EyeBlinkCutScene(const std::string& statement, float time);
    void rateUs();
    void AdsCode();
    void PromoOne();
    void PromoTwo();
    void PromoThree();
    void OnDestroy() override;

    // True once the success or failure sequence has begun: a level ends once.
    bool outcomeStarted() const { return outcomeStarted_; }

private:
    void SetTimeScale(float s);
    void FollowOnMap(hs::Object* target);
    // Claims the level's one outcome; false when success or failure already began.
    bool ClaimOutcome();
    void StoreProgress();
    hs::AudioSource* clickSource();

    bool outcomeStarted_ = false;
};
