#pragma once
// The camera cut-scene director: the opening camera flight of levels 0, 1, 3,
// 5, 6, 8 and 15. It sits disabled on the GameManager's object until
// GameManager::CutSceneManagement enables it; it then parks the player's
// camera, flies the level's first shot (facing its target, moving along the
// camera's own axes with speeds that run down over the shot), and at the end
// fades, gives the player's camera back and opens the instruction panel (on
// level 0, the tutorial). It plays one shot per level load.
#include <string>
#include <vector>

#include "platform/core/registry.h"

class GameManager;

// One camera shot. The speed fields are working values: the director runs
// them down in place while the shot plays.
struct CameraClass {
    hs::Ref<hs::Object> Camera;  // inactive until its shot starts
    hs::Ref<hs::Object> Target;  // faced every frame; none: the camera does not turn
    std::string Status = "Off";  // "On" once the shot has started; nothing reads it
    bool StartingScene = false;  // the director ends the shot itself after SceneTime
    float SceneTime = 0;         // seconds; over it each speed runs down to 0
    bool right = false;
    float rightSpeed = 0;
    bool left = false;
    float leftSpeed = 0;
    bool up = false;
    float upSpeed = 0;
    bool down = false;
    float downSpeed = 0;
    bool Forward = false;
    float forwardSpeed = 0;
    bool Back = false;
    float backSpeed = 0;
    static void Describe(hs::RecordBuilder<CameraClass>& r);
};

// A level's camera shots in order.
struct CameraNumber {
    std::vector<CameraClass> Cam;
    static void Describe(hs::RecordBuilder<CameraNumber>& r) { r.field("Cam", &CameraNumber::Cam); }
};

class CutSceneManager : public hs::Component {
    HS_COMPONENT(CutSceneManager)
public:
    std::vector<CameraNumber> CamNo;  // per level
    hs::Ref<GameManager> GM;
    int32_t SceneNumber = 0;      // current shot in the level's list
    hs::Ref<hs::Object> TempCam;  // the player's camera, parked during the shot
    // Start speeds of the six movements, copied from the shot: they set the
    // rate at which the shot's speeds run down.
    float downSpeed = 0;
    float upSpeed = 0;
    float BackSpeed = 0;
    float ForwardSpeed = 0;
    float RightSpeed = 0;
    float LeftSpeed = 0;

    void Start() override;
    void Update() override;
    void SceneOn();
    void StartingCutScene();    // reached by the delayed call "StartingCutScene"
    void StartingSceneFader();  // reached by the delayed call "StartingSceneFader"

private:
    std::vector<CameraClass>& LevelShots();
    CameraClass& CurrentShot() { return LevelShots().at(size_t(SceneNumber)); }
};
