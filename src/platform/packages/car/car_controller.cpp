/*
 * Drives a car by updating Bullet's raycast vehicle by hand before each physics step. Awake
 * registers the controller as a step hook. BeforeStep then builds or drops the wheels as the body
 * allows, merges the stored input with the keyboard's, applies the forces and updates the vehicle.
 * Wheel rays go through a raycaster of its own that solves boxes itself and leaves other shapes to
 * Bullet. The vehicle keeps raw pointers to the body and the raycaster, so vehicle and raycaster
 * are dropped and rebuilt together.
 */
#include "platform/packages/car/car_controller.h"

#include <btBulletDynamicsCommon.h>

#include <algorithm>

#include "platform/core/engine.h"
#include "platform/core/object.h"
#include "platform/physics/bullet_convert.h"
#include "platform/physics/rigidbody.h"

namespace hs {

HS_REGISTER(CarController, Component) {
    c.field("motorForce", &CarController::motorForce);
    c.field("brakeForce", &CarController::brakeForce);
    c.field("maxSteerAngle", &CarController::maxSteerAngle);
    c.field("useKeyboard", &CarController::useKeyboard);
    c.field("controls", &CarController::controls);
    c.field("wheels", &CarController::wheels);
    c.field("wheelRadius", &CarController::wheelRadius);
    c.field("wheelModels", &CarController::wheelModels);
    c.field("suspensionRestLength", &CarController::suspensionRestLength);
    c.field("suspensionStiffness", &CarController::suspensionStiffness);
    c.field("suspensionDamping", &CarController::suspensionDamping);
    c.field("suspensionCompression", &CarController::suspensionCompression);
    c.field("frictionSlip", &CarController::frictionSlip);
    c.field("rollInfluence", &CarController::rollInfluence);
    c.field("speed", &CarController::speed);
    c.op("SetThrottle", &CarController::SetThrottle);
    c.op("SetBrake", &CarController::SetBrake);
    c.op("SetSteer", &CarController::SetSteer);
}

namespace {

constexpr int kSteeredWheels = 2;
// Each wheel's spring may carry many times its share of the car, so a
// heavy car still stands on its wheels.
constexpr float kSuspensionForcePerKg = 50;

// The closest solid surface under a wheel, seen through the car's own body.
// Bullet's ray test against a box is approximate and drifts by centimetres
// on a box hundreds of metres long (a road), which shakes a car resting on
// it; boxes are hit exactly here, everything else by Bullet.
class WheelRay : public btCollisionWorld::ClosestRayResultCallback {
public:
    WheelRay(const btVector3& from, const btVector3& to, const btCollisionObject* chassis)
        : ClosestRayResultCallback(from, to), chassis_(chassis) {
        m_collisionFilterGroup = group::kDynamic;
        m_collisionFilterMask = group::kFixed | group::kDynamic;
    }
    // Bullet asks this for each candidate before its own exact test. A box is solved here and then
    // refused, so Bullet does not test it again. The method is const in the base class, which is
    // why the box results are mutable.
    bool needsCollision(btBroadphaseProxy* proxy) const override {
        auto* co = static_cast<const btCollisionObject*>(proxy->m_clientObject);
        if (co == chassis_ || !(proxy->m_collisionFilterGroup & m_collisionFilterMask))
            return false;
        if (co->getCollisionShape()->getShapeType() != BOX_SHAPE_PROXYTYPE) return true;
        HitBox(*co);
        return false;
    }
    // The nearer of the boxes hit here and what Bullet hit.
    bool Hit(btVector3& point, btVector3& normal, btScalar& fraction,
             const btCollisionObject*& object) const {
        // Both fractions run along the same ray, so they compare directly: a box at 0.4 beats a
        // Bullet hit at 0.6. On a tie the box wins.
        bool bullet = hasHit() && (!box_ || m_closestHitFraction < boxFraction_);
        if (!bullet && !box_) return false;
        fraction = bullet ? m_closestHitFraction : boxFraction_;
        normal = bullet ? m_hitNormalWorld : boxNormal_;
        object = bullet ? m_collisionObject : box_;
        point = m_rayFromWorld.lerp(m_rayToWorld, fraction);
        return true;
    }

private:
    void HitBox(const btCollisionObject& co) const {
        const btTransform& t = co.getWorldTransform();
        btTransform toLocal = t.inverse();
        btVector3 half =
            static_cast<const btBoxShape*>(co.getCollisionShape())->getHalfExtentsWithMargin();
        // Starting from the best fraction so far makes btRayAabb turn down boxes farther away, so
        // the nearest one remains whatever order they come in.
        btScalar fraction = box_ ? boxFraction_ : btScalar(1);
        btVector3 normal;
        if (!btRayAabb(toLocal * m_rayFromWorld, toLocal * m_rayToWorld, -half, half, fraction,
                       normal))
            return;
        if (normal.fuzzyZero()) return;  // from inside the box, which a wheel never is
        box_ = &co;
        boxFraction_ = fraction;
        // Only the rotation is applied, since a direction must not pick up the box's position.
        boxNormal_ = t.getBasis() * -normal;  // btRayAabb's normal points into the box
    }

    const btCollisionObject* chassis_;
    mutable const btCollisionObject* box_ = nullptr;
    mutable btScalar boxFraction_ = 1;
    mutable btVector3 boxNormal_;
};

class WheelRaycaster : public btVehicleRaycaster {
public:
    WheelRaycaster(btCollisionWorld& world, const btCollisionObject* chassis)
        : world_(world), chassis_(chassis) {}
    void* castRay(const btVector3& from, const btVector3& to,
                  btVehicleRaycasterResult& result) override {
        WheelRay ray(from, to, chassis_);
        world_.rayTest(from, to, ray);
        const btCollisionObject* hit = nullptr;
        if (!ray.Hit(result.m_hitPointInWorld, result.m_hitNormalInWorld, result.m_distFraction,
                     hit))
            return nullptr;
        result.m_hitNormalInWorld.normalize();
        // The vehicle takes any non-null pointer as ground contact and null as a wheel in the air.
        return const_cast<btCollisionObject*>(hit);
    }

private:
    btCollisionWorld& world_;
    const btCollisionObject* chassis_;
};

}  // namespace

CarController::CarController() = default;

CarController::~CarController() {
    // world_ is still null when Awake never ran.
    if (auto* w = world_.get()) w->RemoveStepHook(this);
}

void CarController::Awake() {
    PhysicsWorld& w = engine().service<PhysicsWorld>();
    world_ = &w;
    w.AddStepHook(this);
    vertical_ = engine().input().Axis("Vertical");
    horizontal_ = engine().input().Axis("Horizontal");
}

void CarController::SetInput(float throttle, float brake, float steer) {
    SetThrottle(throttle);
    SetBrake(brake);
    SetSteer(steer);
}
void CarController::SetThrottle(float throttle) { throttle_ = std::clamp(throttle, -1.0f, 1.0f); }
void CarController::SetBrake(float brake) { brake_ = std::clamp(brake, 0.0f, 1.0f); }
void CarController::SetSteer(float steer) { steer_ = std::clamp(steer, -1.0f, 1.0f); }

// The controller's own enabled flag is left out on purpose of this test: a switched-off car keeps
// its wheels and stands on them, while UnderControl() takes its input away.
bool CarController::CanDrive() const {
    const Rigidbody* rb = body_.get();
    return rb && rb->inWorld() && !rb->isKinematic && object().activeInHierarchy();
}

bool CarController::UnderControl() const {
    if (!isActiveAndEnabled()) return false;
    const Canvas* canvas = controls.get();
    return !canvas || canvas->isActiveAndEnabled();
}

void CarController::BeforeStep(float dt) {
    // Looked up again on each step until found, so a Rigidbody added after Awake still gets its
    // wheels.
    if (!body_) body_ = GetComponent<Rigidbody>();
    if (!CanDrive()) {
        RemoveWheels();
        speed = 0;
        return;
    }
    Rigidbody& rb = *body_;
    if (vehicle_ && vehicle_->getRigidBody() != rb.bullet())
        RemoveWheels();  // a new body on the car
    if (!vehicle_) AddWheels(rb);
    // The wheels push the chassis from outside the simulation's contacts, so
    // the chassis must not fall asleep on them.
    if (rb.bullet()->getActivationState() != DISABLE_DEACTIVATION)
        rb.bullet()->forceActivationState(DISABLE_DEACTIVATION);

    float throttle = 0, brake = 0, steer = 0;
    if (UnderControl()) {
        throttle = throttle_;
        brake = brake_;
        steer = steer_;
        if (useKeyboard) {
            const Input& in = engine().input();
            // Held input and axis add up and are clamped again, so 0.5 from a button and 1 from
            // the axis give 1, not 1.5.
            throttle = std::clamp(throttle + in.GetAxis(vertical_), -1.0f, 1.0f);
            steer = std::clamp(steer + in.GetAxis(horizontal_), -1.0f, 1.0f);
        }
    }
    if (brake > 0) throttle = 0;  // Bullet lets an engine force override the brake
    const int n = vehicle_->getNumWheels();
    for (int i = 0; i < n; ++i) {
        // The motor force is shared but the brake is not: with four wheels and a motorForce of
        // 4000, full throttle gives each wheel 1000, while full brake gives each the whole
        // brakeForce.
        vehicle_->applyEngineForce(throttle * motorForce / float(n), i);
        vehicle_->setBrake(brake * brakeForce, i);
        if (i < kSteeredWheels) vehicle_->setSteeringValue(steer * glm::radians(maxSteerAngle), i);
    }
    // Casts the wheel rays and applies suspension and friction to the chassis, so the engine,
    // brake and steering values must be set before it to count in this step.
    vehicle_->updateVehicle(dt);
    // Bullet reports km/h, negative when the car moves backwards; 36 km/h becomes 10 m/s.
    speed = float(vehicle_->getCurrentSpeedKmHour()) / 3.6f;
    TurnWheelModels(steer, dt);
}

void CarController::TurnWheelModels(float steer, float dt) {
    if (wheelModels.empty()) return;
    // Distance over radius is the turn in radians: 10 m/s for 0.02 s on a 0.35 m wheel is 0.57
    // rad, about 33 degrees. The lower bound on the radius prevents a division by zero, and fmod
    // keeps the angle small enough to stay precise on long drives.
    roll_ = std::fmod(roll_ + glm::degrees(speed * dt / std::max(wheelRadius, 0.05f)), 360.0f);
    const Quat roll = QuatAngleAxis(roll_, Vec3(1, 0, 0));
    // The roll is applied first and the steering after it, so the axle turns with the wheel. In
    // the other order a steered wheel would wobble as it rolls.
    const Quat steered = QuatAngleAxis(steer * maxSteerAngle, Vec3(0, 1, 0)) * roll;
    for (size_t i = 0; i < wheelModels.size(); ++i)
        if (Object* w = wheelModels[i].get())
            w->SetLocalRotation(int(i) < kSteeredWheels ? steered : roll);
}

// Copies the suspension, grip and wheel settings into Bullet, so changing those fields later has
// no effect until the wheels are rebuilt. The motor, brake and steering limits are read on every
// step instead.
void CarController::AddWheels(Rigidbody& body) {
    btRaycastVehicle::btVehicleTuning tuning;
    tuning.m_suspensionStiffness = suspensionStiffness;
    tuning.m_suspensionCompression = suspensionCompression;
    tuning.m_suspensionDamping = suspensionDamping;
    tuning.m_frictionSlip = frictionSlip;
    // A 1000 kg car allows 50000 N per wheel. A body lighter than 1 kg counts as 1 kg.
    tuning.m_maxSuspensionForce = std::max(body.mass, 1.0f) * kSuspensionForcePerKg;
    raycaster_ = std::make_unique<WheelRaycaster>(world_->bullet(), body.bullet());
    vehicle_ = std::make_unique<btRaycastVehicle>(tuning, body.bullet(), raycaster_.get());
    vehicle_->setCoordinateSystem(0, 1, 2);  // right x, up y, forward z
    for (size_t i = 0; i < wheels.size(); ++i) {
        btWheelInfo& wheel =
            vehicle_->addWheel(ToBt(wheels[i]), btVector3(0, -1, 0), btVector3(-1, 0, 0),
                               suspensionRestLength, wheelRadius, tuning, int(i) < kSteeredWheels);
        wheel.m_rollInfluence = rollInfluence;
    }
}

void CarController::RemoveWheels() {
    if (!vehicle_) return;
    // Lets the body fall asleep again. It has to be forced, because Bullet's plain
    // setActivationState does not leave DISABLE_DEACTIVATION.
    if (Rigidbody* rb = body_.get(); rb && !rb->isKinematic)
        rb->bullet()->forceActivationState(ACTIVE_TAG);
    // The vehicle goes first because it points to the raycaster.
    vehicle_.reset();
    raycaster_.reset();
}

}  // namespace hs
