/*
 * Walks a scene object over the navigation surface as one agent of the surface's Detour crowd. A
 * destination is snapped to the surface and requested from the crowd; BeforeStep passes outside
 * changes of position and settings to the crowd, and AfterStep copies the crowd's result back to
 * the object and advances the phase. A negative index_ means the agent is in no crowd, and code
 * that reaches into the crowd must test it first. A destination given meanwhile waits as pending
 * and is planned on joining.
 */
#include "platform/nav/nav_mesh_agent.h"

#include <DetourCrowd.h>
#include <DetourNavMeshQuery.h>

#include <algorithm>
#include <cmath>
#include <limits>

#include "platform/core/log.h"
#include "platform/core/object.h"
#include "platform/core/time.h"
#include "platform/core/world.h"
#include "platform/nav/nav_surface.h"

namespace hs {

HS_REGISTER(NavMeshAgent, Component) {
    c.field("speed", &NavMeshAgent::speed);
    c.field("acceleration", &NavMeshAgent::acceleration);
    c.field("angularSpeed", &NavMeshAgent::angularSpeed);
    c.field("stoppingDistance", &NavMeshAgent::stoppingDistance);
    c.field("radius", &NavMeshAgent::radius);
    c.field("height", &NavMeshAgent::height);
    c.field("isStopped", &NavMeshAgent::isStopped);
    c.field("nav", &NavMeshAgent::nav);
    c.op("SetDestination", &NavMeshAgent::SetDestination);
    c.op("ResetPath", &NavMeshAgent::ResetPath);
    c.op("Warp", &NavMeshAgent::Warp);
}

namespace {

// The crowd slows down towards the end of a path without ever quite reaching
// it: this near counts as there, whatever the stopping distance.
constexpr float kArriveSlack = 0.05f;
// A destination this near the one last planned keeps the current path.
constexpr float kSameDestination = 0.1f;

Vec3 V(const float* p) { return {p[0], p[1], p[2]}; }

std::string Show(const Vec3& v) { return fmt::format("({:.2f}, {:.2f}, {:.2f})", v.x, v.y, v.z); }

}  // namespace

// The flag must be set first, or OnEnable would return at its guard.
void NavMeshAgent::Start() {
    started_ = true;
    OnEnable();
}

// Without a built surface the agent stays outside the crowd; CrowdReplaced is then the other way
// in. A missing surface is logged once per agent, however often it is enabled.
void NavMeshAgent::OnEnable() {
    if (!started_) return;  // the scene may still be loading: Start joins
    NavSurface* surface = NavSurface::Find(object().world());
    if (!surface) {
        if (!reportedNoSurface_)
            LogLine("NavMeshAgent on {}: no NavSurface in the scene", object().Path());
        reportedNoSurface_ = true;
        return;
    }
    if (surface->EnsureBuilt()) Join(*surface);
}

// The destination is kept but the phase is cleared, so enabling again does not resume the walk.
// The next SetDestination plans afresh, even to the same point.
void NavMeshAgent::OnDisable() {
    Leave();
    phase_ = Phase::kNone;
}

// The index is dropped without RemoveAgent, since it belongs to the old crowd. The phase is kept,
// so that Settle plans an unfinished walk again in the new one.
void NavMeshAgent::CrowdReplaced(NavSurface* surface) {
    index_ = -1;  // the old crowd is gone
    if (surface && started_ && isActiveAndEnabled()) Join(*surface);
}

void NavMeshAgent::Join(NavSurface& surface) {
    if (index_ >= 0) return;
    Vec3 at = object().position();
    index_ = surface.AddAgent(*this, at, Params());
    if (index_ < 0) {
        LogLine("NavMeshAgent on {}: the crowd is full ({} agents)", object().Path(),
                surface.maxAgents);
        return;
    }
    // Settle reaches the crowd through surface_, so this comes first. The parameters went in with
    // AddAgent and are recorded so that ApplyParams does not send them again.
    surface_ = &surface;
    RecordParams();
    Settle();
}

// Brings object and crowd to the same spot after the agent was placed. placed_ is what BeforeStep
// compares with to notice outside moves, so it is set even when no surface is near.
void NavMeshAgent::Settle() {
    const dtCrowdAgent* ag = surface_->crowd().getAgent(index_);
    placed_ = object().position();
    if (ag->state == DT_CROWDAGENT_STATE_INVALID) {
        LogLine("NavMeshAgent on {}: {} is not near the navigation surface", object().Path(),
                Show(placed_));
    } else {
        placed_ = V(ag->npos);
        object().SetPosition(placed_);
    }
    if (hasDestination_ && (phase_ == Phase::kPending || phase_ == Phase::kMoving)) {
        // Plan leaves kMoving as it is, so without this the distance left on the old path would be
        // reported until the new one is found.
        phase_ = Phase::kPending;
        Plan();
    }
}

void NavMeshAgent::Leave() {
    if (index_ < 0) return;
    if (NavSurface* s = surface_.get()) s->RemoveAgent(*this, index_);
    index_ = -1;
}

dtCrowdAgentParams NavMeshAgent::Params() const {
    dtCrowdAgentParams p{};
    p.radius = radius;
    p.height = height;
    p.maxAcceleration = acceleration;
    // Stopping only takes the speed away: the path stays, and clearing isStopped walks on.
    p.maxSpeed = isStopped ? 0 : speed;
    // A radius of 0.5 looks for neighbours and walls within 6 and for path shortcuts within 15.
    p.collisionQueryRange = radius * 12;
    p.pathOptimizationRange = radius * 30;
    p.updateFlags = DT_CROWD_ANTICIPATE_TURNS | DT_CROWD_OPTIMIZE_VIS | DT_CROWD_OPTIMIZE_TOPO |
                    DT_CROWD_OBSTACLE_AVOIDANCE | DT_CROWD_SEPARATION;
    p.obstacleAvoidanceType = 0;  // the surface's avoidance settings
    p.separationWeight = 2;
    return p;
}

// Must cover each setting that Params reads, as must the comparison in ApplyParams; a setting left
// out would not reach the crowd when changed.
void NavMeshAgent::RecordParams() {
    appliedSpeed_ = isStopped ? 0 : speed;
    appliedAcceleration_ = acceleration;
    appliedRadius_ = radius;
    appliedHeight_ = height;
}

void NavMeshAgent::ApplyParams() {
    if ((isStopped ? 0 : speed) == appliedSpeed_ && acceleration == appliedAcceleration_ &&
        radius == appliedRadius_ && height == appliedHeight_)
        return;
    dtCrowdAgentParams p = Params();
    surface_->crowd().updateAgentParameters(index_, &p);
    RecordParams();
}

// Cheap to call every frame with a target that barely moves. The distance is taken from the last
// planned destination, so small moves add up: steps of 0.08 in one direction plan again at the
// second, 0.16 away. A failed destination is not tried again while the target stays this near.
void NavMeshAgent::SetDestination(const Vec3& target) {
    if (index_ >= 0 && hasDestination_ && phase_ != Phase::kNone &&
        glm::distance(target, destination_) <= kSameDestination) {
        // Pushed off the spot where it stopped: walk back.
        if (phase_ == Phase::kArrived && !arrived()) Plan();
        return;
    }
    destination_ = target;
    hasDestination_ = true;
    if (index_ < 0) {
        phase_ = Phase::kPending;
        return;
    }
    Plan();
}

// Needs the agent in the crowd. The request is only queued here; AfterStep sees whether a path was
// found.
void NavMeshAgent::Plan() {
    dtCrowd& crowd = surface_->crowd();
    dtPolyRef ref = 0;
    float nearest[3];
    surface_->query().findNearestPoly(&destination_.x, crowd.getQueryHalfExtents(),
                                      crowd.getFilter(0), &ref, nearest);
    if (!ref) {
        LogLine("NavMeshAgent on {}: destination {} is not near the navigation surface",
                object().Path(), Show(destination_));
        // Ends the walk to the previous target, which would otherwise go on.
        crowd.resetMoveTarget(index_);
        phase_ = Phase::kFailed;
        return;
    }
    // Distances are measured to this snapped point: with a destination 1 m above the floor, the
    // distance to destination_ itself would never fall below 1.
    target_ = V(nearest);
    crowd.requestMoveTarget(index_, ref, nearest);
    // A path being planned again keeps the agent walking on the old one.
    if (phase_ != Phase::kMoving) phase_ = Phase::kPending;
}

void NavMeshAgent::ResetPath() {
    if (index_ >= 0) surface_->crowd().resetMoveTarget(index_);
    hasDestination_ = false;
    phase_ = Phase::kNone;
    remaining_ = 0;
}

void NavMeshAgent::Warp(const Vec3& position) {
    object().SetPosition(position);
    if (index_ < 0) return;
    // PlaceAgent returns the index to use from now on, negative when the agent has no place in the
    // crowd any more.
    index_ = surface_->PlaceAgent(index_, position, Params());
    if (index_ < 0) return;
    RecordParams();
    Settle();
}

// Infinite while no path is known, so a caller testing for a small distance does not take a
// pending or failed walk for a finished one.
float NavMeshAgent::remainingDistance() const {
    switch (phase_) {
        case Phase::kNone:
            return 0;
        case Phase::kPending:
        case Phase::kFailed:
            return std::numeric_limits<float>::infinity();
        default:
            return remaining_;
    }
}

float NavMeshAgent::ArriveDistance() const { return std::max(stoppingDistance, kArriveSlack); }

// The phase alone is not enough: an agent pushed away after arriving keeps it, but its distance
// grows and this turns false.
bool NavMeshAgent::arrived() const {
    return phase_ == Phase::kArrived && remaining_ <= ArriveDistance();
}

Vec3 NavMeshAgent::velocity() const {
    if (index_ < 0 || !surface_) return Vec3(0);
    return V(surface_->crowd().getAgent(index_)->vel);
}

Value NavMeshAgent::StateRecord() const {
    return Value(Value::Record{{"destination", destination_},
                               {"arrived", arrived()},
                               {"remainingDistance", remainingDistance()},
                               {"hasPath", hasPath()},
                               {"pathPending", pathPending()},
                               {"isStopped", isStopped},
                               {"velocity", velocity()}});
}

void NavMeshAgent::BeforeStep() {
    if (index_ < 0) return;
    Vec3 at = object().position();
    // More than a millimetre from where the crowd left it means other code moved the object, so
    // the crowd must follow instead of pulling it back.
    if (glm::distance(at, placed_) > 1e-3f) {
        Warp(at);
        if (index_ < 0) return;
    }
    ApplyParams();
}

// Corners 3 and then 2 m on, with 4 m more to the path's end and no gap to the target, give 9.
// With no corners it is the straight line from the agent.
float NavMeshAgent::PathLeft() const {
    const dtCrowdAgent* ag = surface_->crowd().getAgent(index_);
    Vec3 prev = V(ag->npos);
    float sum = 0;
    bool reachesEnd = false;
    for (int i = 0; i < ag->ncorners; ++i) {
        Vec3 corner = V(&ag->cornerVerts[3 * i]);
        sum += glm::distance(prev, corner);
        prev = corner;
        reachesEnd = reachesEnd || (ag->cornerFlags[i] & DT_STRAIGHTPATH_END);
    }
    // Past the corners the crowd looks ahead to: the straight line on to the
    // end; and a path that stops short of the destination still has the gap.
    Vec3 end = V(ag->corridor.getTarget());
    if (!reachesEnd) sum += glm::distance(prev, end);
    return sum + glm::distance(end, target_);
}

void NavMeshAgent::AfterStep(float dt) {
    if (index_ < 0) return;
    dtCrowd& crowd = surface_->crowd();
    const dtCrowdAgent* ag = crowd.getAgent(index_);
    if (ag->state == DT_CROWDAGENT_STATE_INVALID) return;
    placed_ = V(ag->npos);
    object().SetPosition(placed_);
    FaceVelocity(dt);

    if (phase_ == Phase::kPending || phase_ == Phase::kMoving) {
        if (ag->targetState == DT_CROWDAGENT_TARGET_FAILED) {
            LogLine("NavMeshAgent on {}: no path to {}", object().Path(), Show(destination_));
            phase_ = Phase::kFailed;
            return;
        }
        if (ag->targetState == DT_CROWDAGENT_TARGET_VALID) phase_ = Phase::kMoving;
        if (phase_ == Phase::kMoving) remaining_ = PathLeft();
        // While a new path is sought the agent may still follow the old one, whose end must not
        // count as arrival; hence the target state is tested again.
        if (phase_ == Phase::kMoving && ag->targetState == DT_CROWDAGENT_TARGET_VALID &&
            remaining_ <= ArriveDistance()) {
            crowd.resetMoveTarget(index_);
            phase_ = Phase::kArrived;
        }
    } else if (phase_ == Phase::kArrived) {
        // The crowd can still push a standing agent, so the distance is kept current for
        // arrived().
        remaining_ = glm::distance(placed_, target_);
    }
}

void NavMeshAgent::FaceVelocity(float dt) {
    Vec3 v = velocity();
    v.y = 0;
    // A very slow agent keeps its heading, as the direction of a tiny velocity jitters.
    if (glm::length(v) < 0.1f) return;
    Vec3 f = object().forward();
    float have = glm::degrees(std::atan2(f.x, f.z));
    float want = glm::degrees(std::atan2(v.x, v.z));
    // Takes the short way round: from 170 to -170 the plain difference is -340, which becomes 20.
    float delta = std::remainder(want - have, 360.0f);
    // At 120 degrees a second and a dt of 0.05 the turn is at most 6 degrees. The step must not be
    // negative, as std::clamp needs ordered bounds.
    float step = angularSpeed * dt;
    object().SetRotation(QuatAngleAxis(have + std::clamp(delta, -step, step), Vec3(0, 1, 0)));
}

}  // namespace hs
