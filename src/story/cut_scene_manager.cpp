/*
 * Flies one camera shot by changing the shot's record in place. Start copies the shot's speeds and
 * calls SceneOn, which swaps the cameras and, for a StartingScene shot, queues the ending. Update
 * then moves the shot's camera until StartingCutScene begins the fade and StartingSceneFader, one
 * second later, swaps the cameras back and disables the component. The copied speeds stay fixed
 * while those in the record run down, so the copies have to be taken before the first Update.
 */
#include "story/cut_scene_manager.h"

#include "level/game_manager.h"
#include "level/levels.h"
#include "platform/core/object_moves.h"
#include "platform/core/world.h"
#include "platform/ui/canvas.h"

using hs::Vec3;

void CameraClass::Describe(hs::RecordBuilder<CameraClass>& r) {
    r.field("Camera", &CameraClass::Camera);
    r.field("Target", &CameraClass::Target);
    r.field("Status", &CameraClass::Status);
    r.field("StartingScene", &CameraClass::StartingScene);
    r.field("SceneTime", &CameraClass::SceneTime);
    r.field("right", &CameraClass::right);
    r.field("rightSpeed", &CameraClass::rightSpeed);
    r.field("left", &CameraClass::left);
    r.field("leftSpeed", &CameraClass::leftSpeed);
    r.field("up", &CameraClass::up);
    r.field("upSpeed", &CameraClass::upSpeed);
    r.field("down", &CameraClass::down);
    r.field("downSpeed", &CameraClass::downSpeed);
    r.field("Forward", &CameraClass::Forward);
    r.field("forwardSpeed", &CameraClass::forwardSpeed);
    r.field("Back", &CameraClass::Back);
    r.field("backSpeed", &CameraClass::backSpeed);
}

HS_REGISTER(CutSceneManager, hs::Component) {
    c.field("CamNo", &CutSceneManager::CamNo).entries(kLevelCount);
    c.field("GM", &CutSceneManager::GM);
    c.field("SceneNumber", &CutSceneManager::SceneNumber);
    c.field("TempCam", &CutSceneManager::TempCam);
    c.field("downSpeed", &CutSceneManager::downSpeed);
    c.field("upSpeed", &CutSceneManager::upSpeed);
    c.field("BackSpeed", &CutSceneManager::BackSpeed);
    c.field("ForwardSpeed", &CutSceneManager::ForwardSpeed);
    c.field("RightSpeed", &CutSceneManager::RightSpeed);
    c.field("LeftSpeed", &CutSceneManager::LeftSpeed);
    c.op("SceneOn", &CutSceneManager::SceneOn);
    c.op("StartingCutScene", &CutSceneManager::StartingCutScene);
    c.op("StartingSceneFader", &CutSceneManager::StartingSceneFader);
}

// Returns a reference, so the speeds Update lowers are those stored in CamNo. A level outside the
// list throws from at().
std::vector<CameraClass>& CutSceneManager::LevelShots() { return CamNo.at(size_t(GM->Level)).Cam; }

void CutSceneManager::Start() {
    // Set before CurrentShot is called, because the level is looked up through GM.
    GM = GameManager::Find(object().world());
    const CameraClass& shot = CurrentShot();
    downSpeed = shot.downSpeed;
    upSpeed = shot.upSpeed;
    BackSpeed = shot.backSpeed;
    ForwardSpeed = shot.forwardSpeed;
    RightSpeed = shot.rightSpeed;
    LeftSpeed = shot.leftSpeed;
    SceneOn();
}

void CutSceneManager::SceneOn() {
    SceneNumber = 0;
    CameraClass& shot = CurrentShot();
    shot.Camera->SetActive(true);
    shot.Status = "On";
    // For a shot without StartingScene no ending is queued here; it flies on until
    // StartingCutScene or StartingSceneFader is called.
    if (shot.StartingScene) Invoke(&CutSceneManager::StartingCutScene, shot.SceneTime);
    // Remembers which camera was showing, so that StartingSceneFader can switch the same one back
    // on. The main camera is tested first.
    if (GM->MainCamera->activeInHierarchy()) {
        TempCam = GM->MainCamera;
    } else if (GM->CarCamera->activeInHierarchy()) {
        TempCam = GM->CarCamera;
    }
    TempCam->SetActive(false);
}

void CutSceneManager::Update() {
    CameraClass& r = CurrentShot();
    hs::Object& cam = *r.Camera;
    if (r.Target) hs::FacePoint(cam, r.Target->position());

    // Each speed falls by its start value over SceneTime. Right and back move
    // with the speed before this frame's decrease, the others with the speed
    // after it; the decrease goes on past 0, so the camera drifts back.
    float dt = time().deltaTime();
    // With a start speed of 6 and a SceneTime of 3, the speed falls by 2 each second. It reaches 0
    // after 3 seconds, and about -2 by the end of the one-second fade that follows.
    auto fall = [&](float start) { return dt * start / r.SceneTime; };
    if (r.down) {
        r.downSpeed -= fall(downSpeed);
        hs::MoveInOwnAxes(cam, Vec3(0, -1, 0), dt * r.downSpeed);
    }
    if (r.up) {
        r.upSpeed -= fall(upSpeed);
        hs::MoveInOwnAxes(cam, Vec3(0, 1, 0), dt * r.upSpeed);
    }
    if (r.right) {
        hs::MoveInOwnAxes(cam, Vec3(1, 0, 0), dt * r.rightSpeed);
        r.rightSpeed -= fall(RightSpeed);
    }
    if (r.left) {
        r.leftSpeed -= fall(LeftSpeed);
        hs::MoveInOwnAxes(cam, Vec3(-1, 0, 0), dt * r.leftSpeed);
    }
    if (r.Back) {
        hs::MoveInOwnAxes(cam, Vec3(0, 0, -1), dt * r.backSpeed);
        r.backSpeed -= fall(BackSpeed);
    }
    if (r.Forward) {
        r.forwardSpeed -= fall(ForwardSpeed);
        hs::MoveInOwnAxes(cam, Vec3(0, 0, 1), dt * r.forwardSpeed);
    }
}

void CutSceneManager::StartingCutScene() {
    GM->StartRoutine(GM->fading());
    // The fade runs on GM alongside this delay, and Update keeps moving the shot's camera until
    // the swap.
    Invoke(&CutSceneManager::StartingSceneFader, 1);
}

void CutSceneManager::StartingSceneFader() {
    CurrentShot().Camera->SetActive(false);
    TempCam->SetActive(true);
    // The tutorial follows the first shot of level 0; any other level or shot goes to the
    // instructions.
    if (GM->Level != 0 || SceneNumber != 0) {
        GM->StartRoutine(GM->Instructions());
    } else {
        GM->PopupCanvas->object().SetActive(true);
        GM->TutorialPanel->SetActive(true);
    }
    // Disabled before the index moves on, so Update does not begin flying the next shot. With two
    // shots the index goes from 0 to 1 and then stays there, which keeps CurrentShot within the
    // list.
    SetEnabled(false);
    if (SceneNumber < int32_t(LevelShots().size()) - 1) ++SceneNumber;
}
