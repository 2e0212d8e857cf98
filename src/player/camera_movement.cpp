/*
 * Moves an object along its own axes by up to six drifts a frame, then turns it to face Target.
 * Update runs through one table that pairs each drift's flag and speed field with a direction and
 * a slowing rate. The registered speed fields are themselves the running state, so they change as
 * the shot plays.
 */
#include "player/camera_movement.h"

#include "level/game_manager.h"
#include "platform/core/engine.h"
#include "platform/core/object_moves.h"

HS_REGISTER(CameraMovement, hs::Component) {
    c.field("Target", &CameraMovement::Target);
    c.field("CarTarget", &CameraMovement::CarTarget);
    c.field("right", &CameraMovement::right);
    c.field("rightValue", &CameraMovement::rightValue);
    c.field("left", &CameraMovement::left);
    c.field("leftValue", &CameraMovement::leftValue);
    c.field("up", &CameraMovement::up);
    c.field("upValue", &CameraMovement::upValue);
    c.field("down", &CameraMovement::down);
    c.field("DownValue", &CameraMovement::DownValue);
    c.field("forward", &CameraMovement::forward);
    c.field("forwardValue", &CameraMovement::forwardValue);
    c.field("back", &CameraMovement::back);
    c.field("backValue", &CameraMovement::backValue);
    c.field("GM", &CameraMovement::GM);
    c.field("SceneTime", &CameraMovement::SceneTime);
    c.op("SceneEnd", &CameraMovement::SceneEnd);
}

namespace {

// The six drifts, in the order they are applied.
struct Drift {
    // Pointers to members let one loop read the flag and lower the speed of whichever component is
    // being updated.
    bool CameraMovement::*on;
    float CameraMovement::*speed;
    hs::Vec3 direction;  // in the object's own axes
    float slowing;       // units per second lost every second
};
constexpr Drift kDrifts[] = {
    {&CameraMovement::right, &CameraMovement::rightValue, {1, 0, 0}, 1},
    {&CameraMovement::left, &CameraMovement::leftValue, {-1, 0, 0}, 0.5f},
    {&CameraMovement::up, &CameraMovement::upValue, {0, 1, 0}, 0.5f},
    {&CameraMovement::down, &CameraMovement::DownValue, {0, -1, 0}, 0.5f},
    {&CameraMovement::forward, &CameraMovement::forwardValue, {0, 0, 1}, 0.5f},
    {&CameraMovement::back, &CameraMovement::backValue, {0, 0, -1}, 0.5f},
};

}  // namespace

void CameraMovement::Start() { GM = GameManager::Find(engine().world()); }

void CameraMovement::Update() {
    const float dt = time().deltaTime();
    for (const Drift& d : kDrifts) {
        // A drift whose flag is off keeps its speed unspent until the flag is set.
        if (!(this->*d.on)) continue;
        float& speed = this->*d.speed;
        hs::MoveInOwnAxes(object(), d.direction * (dt * speed));
        // Lowered after the move, so the first frame runs at the full speed set. At 2 units per
        // second, a 0.02 s frame moves the right drift 0.04 units and leaves 1.98.
        if (speed > 0) speed -= d.slowing * dt;
    }
    // Comes after the drifts so that it faces Target from the final position; the next frame's
    // drifts then follow the turned axes. Target has to be set.
    hs::FacePoint(object(), Target->position());
}

void CameraMovement::SceneEnd() {}
