#pragma once
// The car physics package: a car controller on an object that carries a
// Rigidbody, on Bullet's raycast vehicle. Each wheel is a ray under the
// chassis on a spring; the engine drives all wheels, the brakes hold them
// and the first two steer. It drives from SetInput (the driving controls'
// buttons reach it through SetThrottle, SetBrake and SetSteer) and, when
// `useKeyboard` is set, from the input axes "Vertical" and "Horizontal".
// Switched off it neither drives, brakes nor steers: the car stands and rolls
// on its wheels, slowed by the body's drag. A kinematic body has no wheels.
// The wheels push the chassis just before each physics step (not after it,
// as a Bullet action would), so that the body's velocity after a step is what
// the car does: at rest on its springs it reads zero.
// With `controls` set, the player's input (buttons and keyboard) reaches the
// car only while that driving controls canvas is enabled, so the axes that
// walk the player on foot never drive a parked car.
#include <memory>
#include <vector>

#include "platform/core/component.h"
#include "platform/core/registry.h"
#include "platform/input/input.h"
#include "platform/physics/physics_world.h"
#include "platform/ui/canvas.h"

class btRaycastVehicle;
class btVehicleRaycaster;

namespace hs {

class Rigidbody;

class CarController : public Component, public PhysicsWorld::StepHook {
    HS_COMPONENT(CarController)
public:
    CarController();
    ~CarController() override;

    float motorForce = 4000;   // N at full throttle, shared by the wheels
    float brakeForce = 80;     // per wheel at full brake
    float maxSteerAngle = 30;  // degrees at full lock
    bool useKeyboard = true;
    Ref<Canvas> controls;  // the driving controls canvas; none: always under control
    // Where the wheels hang, in the car's axes (metres); the first two steer.
    std::vector<Vec3> wheels{
        {-0.8f, 0.3f, 1.3f}, {0.8f, 0.3f, 1.3f}, {-0.8f, 0.3f, -1.3f}, {0.8f, 0.3f, -1.3f}};
    float wheelRadius = 0.35f;
    // The wheels' models, in the order of `wheels`: they roll with the car's
    // speed and the first two turn with the steering.
    std::vector<Ref<Object>> wheelModels;
    float suspensionRestLength = 0.3f;
    float suspensionStiffness = 20;  // per kg of car
    float suspensionDamping = 2.3f;
    float suspensionCompression = 4.4f;
    float frictionSlip = 2;      // tyre grip
    float rollInfluence = 0.1f;  // below 1 keeps the car from rolling over in turns
    // Along the car's forward axis, m/s, as of the last step (0 while it has
    // no wheels); a field so that scripts can read it.
    float speed = 0;

    // Throttle -1 (reverse) to 1, brake 0 to 1, steer -1 (left) to 1 (right);
    // held until changed. The keyboard's axes add to them. While braking the
    // engine does not drive.
    void SetInput(float throttle, float brake, float steer);
    void SetThrottle(float throttle);
    void SetBrake(float brake);
    void SetSteer(float steer);

    void Awake() override;
    void BeforeStep(float dt) override;

private:
    bool CanDrive() const;
    bool UnderControl() const;
    void AddWheels(Rigidbody& body);
    void RemoveWheels();

    void TurnWheelModels(float steer, float dt);

    float throttle_ = 0, brake_ = 0, steer_ = 0;
    float roll_ = 0;  // the wheels' turn about their axles, degrees
    Input::Id vertical_ = 0, horizontal_ = 0;
    Ref<Rigidbody> body_;
    Ref<PhysicsWorld> world_;
    std::unique_ptr<btVehicleRaycaster> raycaster_;
    std::unique_ptr<btRaycastVehicle> vehicle_;
};

}  // namespace hs
