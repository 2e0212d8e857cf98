#pragma once
// A navigation agent: walks its object along the scene's NavSurface to a
// destination, around obstacles and other agents (DetourCrowd), in scaled
// time, turning it to face the way it walks.
//
// The agent joins the crowd at its Start (and again whenever it is enabled
// after that) at its object's position, and leaves it when disabled or
// deactivated: a disabled agent does not move its object, and its path is
// dropped. A destination set while the agent is not in the crowd is planned
// when it joins. Moving the object from outside (a script, a cut-scene) puts
// the agent where the object now is, as Warp does.
//
// It arrives when the rest of its path is no longer than stoppingDistance
// (or 5 cm, since the crowd only slows down towards the very end): it stops
// there and `arrived` holds until a new destination is set. Setting the same
// destination again (within 10 cm) changes nothing, unless the agent was
// pushed away from where it stopped, when it walks back.
#include "platform/anim/state_view.h"
#include "platform/core/math.h"
#include "platform/core/registry.h"

struct dtCrowdAgentParams;

namespace hs {

class NavSurface;

class NavMeshAgent : public Component {
    HS_COMPONENT(NavMeshAgent)
public:
    float speed = 3.5f;        // metres per second
    float acceleration = 8;    // metres per second squared
    float angularSpeed = 120;  // degrees per second
    float stoppingDistance = 0;
    float radius = 0.5f;
    float height = 2;
    bool isStopped = false;  // keeps the path but stands still
    StateView<NavMeshAgent> nav{this};

    // A destination that is not near the surface is refused with a log line.
    void SetDestination(const Vec3& target);
    void ResetPath();
    // Puts the agent at once at the point of the surface nearest `position`,
    // keeping its destination.
    void Warp(const Vec3& position);

    const Vec3& destination() const { return destination_; }
    // Along the path to the destination; infinite while no path is known.
    float remainingDistance() const;
    bool hasPath() const { return phase_ == Phase::kMoving; }
    bool pathPending() const { return phase_ == Phase::kPending; }
    bool arrived() const;
    Vec3 velocity() const;
    Value StateRecord() const;

    void Start() override;
    void OnEnable() override;
    void OnDisable() override;

    // For NavSurface: its crowd was rebuilt (null: none now), and around
    // each step of the crowd.
    void CrowdReplaced(NavSurface* surface);
    void BeforeStep();
    void AfterStep(float dt);

private:
    enum class Phase { kNone, kPending, kMoving, kArrived, kFailed };
    void Join(NavSurface& surface);
    void Leave();
    // Puts the object where its new crowd agent stands, and plans again.
    void Settle();
    void Plan();
    dtCrowdAgentParams Params() const;
    void ApplyParams();  // when a field changed since the crowd was told
    void RecordParams();
    void FaceVelocity(float dt);
    float PathLeft() const;
    float ArriveDistance() const;

    Ref<NavSurface> surface_;
    int index_ = -1;  // in the crowd
    bool started_ = false;
    Phase phase_ = Phase::kNone;
    bool hasDestination_ = false;
    Vec3 destination_{0, 0, 0};  // as asked
    Vec3 target_{0, 0, 0};       // on the surface, as planned
    Vec3 placed_{0, 0, 0};       // where the agent last put its object
    float remaining_ = 0;
    // What the crowd was last given, to notice field changes.
    float appliedSpeed_ = -1, appliedAcceleration_ = -1, appliedRadius_ = -1, appliedHeight_ = -1;
    bool reportedNoSurface_ = false;
};

}  // namespace hs
