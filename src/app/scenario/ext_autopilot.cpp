// The player's autopilot: `walkto REF [within METRES] [timeout SECONDS]
// [sprint]` and `driveto REF [within METRES] [timeout SECONDS]`. They play as
// a player would, through the input alone: walkto sets the movement axes
// (and holds the sprint button when asked) along a path on the navigation
// surface; driveto sets the driving axes along the centre lines of the roads
// (objects tagged "Road"). Nothing is moved and no game operation is called:
// a player that cannot get there fails the script when the time is up.
#include <algorithm>
#include <cmath>
#include <limits>
#include <queue>

#include <DetourCrowd.h>
#include <DetourNavMeshQuery.h>
#include <fmt/format.h>
#include <glm/geometric.hpp>

#include "app/scenario/errors.h"
#include "app/scenario/resolve.h"
#include "app/scenario/runner.h"
#include "app/scenario/statement.h"
#include "platform/core/engine.h"
#include "platform/core/object.h"
#include "platform/core/world.h"
#include "platform/nav/nav_surface.h"
#include "platform/nav/nav_surface_source.h"
#include "platform/packages/car/car_controller.h"
#include "platform/packages/third_person/basic_behaviour.h"
#include "platform/physics/collider.h"

namespace hs::scenario {
namespace {

using Vec2 = glm::vec2;

Vec2 Flat(const Vec3& v) { return {v.x, v.z}; }
float FlatDistance(const Vec3& a, const Vec3& b) { return glm::distance(Flat(a), Flat(b)); }
std::string Describe(const Vec3& p) {
    return fmt::format("({:.1f}, {:.1f}, {:.1f})", p.x, p.y, p.z);
}

struct Options {
    float within;
    double timeout;
    bool sprint = false;
};

double PositiveNumber(Args& a, const char* what) {
    double n = a.Number(what);
    if (!(n > 0)) throw ParseError(fmt::format("expected {}, got {}", what, n));
    return n;
}

Options ParseOptions(Args& a, Options o, bool sprintAllowed) {
    while (!a.AtEnd()) {
        if (a.NextIs("within")) {
            a.Take("within");
            o.within = float(PositiveNumber(a, "a distance in metres above 0"));
        } else if (a.NextIs("timeout")) {
            a.Take("timeout");
            o.timeout = PositiveNumber(a, "a number of seconds above 0");
        } else if (sprintAllowed && a.NextIs("sprint")) {
            a.Take("sprint");
            o.sprint = true;
        } else {
            throw ParseError(fmt::format("expected within, timeout{}, got {}",
                                         sprintAllowed ? " or sprint" : " or the end",
                                         a.Peek()->raw));
        }
    }
    return o;
}

constexpr const char* kOnFoot =
    "player on foot (an active object tagged Player with a BasicBehaviour)";
constexpr const char* kDriving =
    "player's car (an active object tagged Player with a CarController)";

// The one live component of class C on an active object tagged "Player":
// the player on foot (BasicBehaviour) or the player's car (CarController);
// nullptr while there is none (a door or a cut-scene may hold the controls
// for a while). Two of them is an error of the scene.
template <class C>
C* PlayerWith(const World& world, const char* what) {
    C* found = nullptr;
    for (Component* c : world.FindAll(C::StaticClass(), false)) {
        if (!c->isActiveAndEnabled() || c->object().tag() != "Player") continue;
        if (found)
            throw Failure(fmt::format("two of {}: {} and {}", what, found->object().Path(),
                                      c->object().Path()));
        found = static_cast<C*>(c);
    }
    return found;
}

Vec3 TargetPosition(const World& world, const RefPath& ref) {
    Target t = ResolveTarget(world, ref);
    if (!t.object) throw Failure(ref.text + " names no object");
    return t.object->position();
}

// The movement controls a statement holds; let go when it ends, however it ends.
class HeldControls {
public:
    HeldControls(Input& in, const char* horizontal, const char* vertical)
        : in_(in), h_(in.Axis(horizontal)), v_(in.Axis(vertical)), sprint_(in.Button("Sprint")) {}
    ~HeldControls() { Set(0, 0, false); }
    void Set(float h, float v, bool sprint) {
        in_.SetAxis(h_, h);
        in_.SetAxis(v_, v);
        in_.SetButton(sprint_, sprint);
    }

private:
    Input& in_;
    Input::Id h_, v_, sprint_;
};

// ---- walkto ----------------------------------------------------------------

constexpr float kCornerReached = 0.4f;  // metres: on to the next corner
constexpr int kReplanFrames = 30;       // the path is asked again this often
constexpr float kWalkPace = 0.45f;      // stick length below the run threshold

// Detour's search goes by the polygons' edge midpoints, so with a large open
// polygon on one side it may wind through small rooms on the other; a later
// corner in plain sight along the surface is walked to directly.
void CutCorners(NavSurface& surface, std::vector<Vec3>& corners) {
    if (corners.size() < 3) return;
    dtQueryFilter filter;
    dtPolyRef from = 0;
    Vec3 start;
    surface.query().findNearestPoly(&corners[0].x, surface.crowd().getQueryHalfExtents(), &filter,
                                    &from, &start.x);
    if (!from) return;
    constexpr int kMaxPolys = 256;
    dtPolyRef visited[kMaxPolys];
    for (size_t k = corners.size() - 1; k >= 2; --k) {
        float hit = 0, normal[3];
        int count = 0;
        surface.query().raycast(from, &start.x, &corners[k].x, &filter, &hit, normal, visited,
                                &count, kMaxPolys);
        if (hit == std::numeric_limits<float>::max()) {
            corners.erase(corners.begin() + 1, corners.begin() + std::ptrdiff_t(k));
            return;
        }
    }
}

class WalkPilot {
public:
    WalkPilot(RefPath target, Options o) : target_(std::move(target)), o_(o) {}

    // One frame's steering; true once the player is within reach.
    bool Step(World& world, HeldControls& controls) {
        BasicBehaviour* walker = PlayerWith<BasicBehaviour>(world, kOnFoot);
        if (!walker) {
            controls.Set(0, 0, false);
            handedBack_ = true;
            return false;
        }
        Vec3 at = walker->object().position();
        Vec3 goal = TargetPosition(world, target_);
        player_ = walker->object().Path();
        last_ = at;
        distance_ = FlatDistance(at, goal);
        if (distance_ <= o_.within && std::abs(at.y - goal.y) < 2) {
            controls.Set(0, 0, false);
            return true;
        }
        // Whatever held the steering (a door walking the player through) may
        // have carried the player past the path's corners: plan afresh then.
        bool due = frames_++ % kReplanFrames == 0;
        if (due || handedBack_ || FlatDistance(goal, plannedTo_) > 0.5f) Plan(world, at, goal);
        while (next_ + 1 < corners_.size() && FlatDistance(at, corners_[next_]) < kCornerReached)
            ++next_;

        Vec2 way = Flat(corners_[next_]) - Flat(at);
        if (glm::length(way) < 1e-3f) way = Flat(goal) - Flat(at);
        way = glm::normalize(way);
        // The move behaviour walks along cameraForward * v + cameraRight * h.
        Vec2 f = Flat(walker->cameraForward()), r = Flat(walker->cameraRight());
        Vec2 stick(glm::dot(way, r), glm::dot(way, f));
        if (glm::length(stick) < 1e-3f) stick = Vec2(0, 1);
        float pace = distance_ < o_.within + 1.5f ? kWalkPace : 1.0f;
        stick = glm::normalize(stick) * pace;
        controls.Set(stick.x, stick.y, o_.sprint);
        return false;
    }

    std::string Expected(const std::string& text) const {
        return fmt::format("{} within {} m in {} s", text, o_.within, o_.timeout);
    }
    std::string Got() const {
        if (player_.empty()) return fmt::format("no {} in the scene", kOnFoot);
        return fmt::format("{} still {:.1f} m away at {}", player_, distance_, Describe(last_));
    }

private:
    void Plan(World& world, const Vec3& from, const Vec3& to) {
        NavSurface* surface = NavSurface::Find(world);
        if (!surface || !surface->EnsureBuilt()) throw Failure("no navigation surface to walk on");
        if (!surface->FindPath(from, to, corners_) || corners_.empty())
            throw Failure(fmt::format("no path on the navigation surface from {} to {}",
                                      Describe(from), Describe(to)));
        CutCorners(*surface, corners_);
        plannedTo_ = to;
        next_ = 0;
        handedBack_ = false;
    }

    RefPath target_;
    Options o_;
    std::vector<Vec3> corners_;
    size_t next_ = 0;
    Vec3 plannedTo_{std::numeric_limits<float>::infinity()};
    int frames_ = 0;
    bool handedBack_ = false;  // the steering was away since the last plan
    std::string player_;       // the player's path, once found
    Vec3 last_{0};
    float distance_ = std::numeric_limits<float>::infinity();
};

// ---- driveto ---------------------------------------------------------------

// The roads' centre lines as a graph: a node at each end of a road and
// wherever two centre lines cross; edges along the roads between them.
class RoadGraph {
public:
    explicit RoadGraph(const World& world) {
        for (Object* road : world.FindWithTag("Road", /*includeInactive=*/true)) {
            Object& o = *road;
            auto* box = o.GetComponent<NavSurfaceSource>();
            if (!box) continue;
            Vec3 scale = WorldScale(o), size = box->size * scale;
            bool alongX = size.x >= size.z;
            Vec2 centre = Flat(o.TransformPoint(box->center));
            Vec2 axis = glm::normalize(Flat(alongX ? o.right() : o.forward()));
            float half = (alongX ? size.x : size.z) / 2;
            roads_.push_back({centre - axis * half, centre + axis * half, {}});
        }
        if (roads_.empty())
            throw Failure("no roads (objects tagged Road with a NavSurfaceSource) to drive on");
        for (auto& r : roads_) {
            r.stops.push_back({0, AddNode(r.a)});
            r.stops.push_back({1, AddNode(r.b)});
        }
        for (size_t i = 0; i < roads_.size(); ++i)
            for (size_t j = i + 1; j < roads_.size(); ++j) Cross(roads_[i], roads_[j]);
        for (auto& r : roads_) {
            std::sort(r.stops.begin(), r.stops.end());
            for (size_t k = 0; k + 1 < r.stops.size(); ++k)
                Link(r.stops[k].second, r.stops[k + 1].second);
        }
    }

    // The way from `from` to `to`: onto the nearest road, along the roads,
    // and off the road at the point nearest `to`, then to `to` itself.
    std::vector<Vec2> Route(Vec2 from, Vec2 to) {
        Entry in = Nearest(from), out = Nearest(to);
        int start = AddNode(in.point), end = AddNode(out.point);
        LinkToRoad(start, in);
        LinkToRoad(end, out);
        if (in.road == out.road) Link(start, end);

        std::vector<float> cost(nodes_.size(), std::numeric_limits<float>::infinity());
        std::vector<int> previous(nodes_.size(), -1);
        using Item = std::pair<float, int>;
        std::priority_queue<Item, std::vector<Item>, std::greater<>> open;
        cost[size_t(start)] = 0;
        open.push({0, start});
        while (!open.empty()) {
            auto [c, n] = open.top();
            open.pop();
            if (c > cost[size_t(n)]) continue;
            for (int m : links_[size_t(n)]) {
                float d = c + glm::distance(nodes_[size_t(n)], nodes_[size_t(m)]);
                if (d < cost[size_t(m)]) {
                    cost[size_t(m)] = d;
                    previous[size_t(m)] = n;
                    open.push({d, m});
                }
            }
        }
        std::vector<Vec2> route{to};
        for (int n = end; n != -1; n = previous[size_t(n)]) route.push_back(nodes_[size_t(n)]);
        route.push_back(from);
        std::reverse(route.begin(), route.end());
        return route;
    }

private:
    struct Road {
        Vec2 a, b;
        std::vector<std::pair<float, int>> stops;  // nodes on it by their fraction along it
    };
    struct Entry {
        size_t road;
        float t;
        Vec2 point;
    };

    int AddNode(Vec2 p) {
        for (size_t i = 0; i < nodes_.size(); ++i)
            if (glm::distance(nodes_[i], p) < 0.5f) return int(i);
        nodes_.push_back(p);
        links_.emplace_back();
        return int(nodes_.size() - 1);
    }
    void Link(int a, int b) {
        if (a == b) return;
        links_[size_t(a)].push_back(b);
        links_[size_t(b)].push_back(a);
    }
    void Cross(Road& p, Road& q) {
        Vec2 d1 = p.b - p.a, d2 = q.b - q.a;
        float den = d1.x * d2.y - d1.y * d2.x;
        if (std::abs(den) < 1e-6f) return;
        Vec2 w = q.a - p.a;
        float t = (w.x * d2.y - w.y * d2.x) / den, u = (w.x * d1.y - w.y * d1.x) / den;
        if (t < 0 || t > 1 || u < 0 || u > 1) return;
        int n = AddNode(p.a + d1 * t);
        p.stops.push_back({t, n});
        q.stops.push_back({u, n});
    }
    Entry Nearest(Vec2 p) const {
        Entry best{0, 0, roads_[0].a};
        float bestDistance = std::numeric_limits<float>::infinity();
        for (size_t i = 0; i < roads_.size(); ++i) {
            Vec2 d = roads_[i].b - roads_[i].a;
            float t = std::clamp(glm::dot(p - roads_[i].a, d) / glm::dot(d, d), 0.0f, 1.0f);
            Vec2 q = roads_[i].a + d * t;
            if (float dist = glm::distance(p, q); dist < bestDistance) {
                bestDistance = dist;
                best = {i, t, q};
            }
        }
        return best;
    }
    // Joins an entry point to the stops on either side of it along its road.
    void LinkToRoad(int node, const Entry& e) {
        const auto& stops = roads_[e.road].stops;
        for (size_t k = 0; k + 1 < stops.size(); ++k)
            if (stops[k].first <= e.t && e.t <= stops[k + 1].first) {
                Link(node, stops[k].second);
                Link(node, stops[k + 1].second);
                return;
            }
    }

    std::vector<Road> roads_;
    std::vector<Vec2> nodes_;
    std::vector<std::vector<int>> links_;
};

constexpr float kTopSpeed = 11;       // m/s on a straight road
constexpr float kCornerSpeed = 4.5f;  // m/s through a turn
constexpr float kBraking = 2.5f;      // m/s^2 the speed plan counts on
constexpr int kStuckFrames = 120;     // barely moving this long while driving: back up
constexpr int kReverseFrames = 70;

class DrivePilot {
public:
    DrivePilot(RefPath target, Options o) : target_(std::move(target)), o_(o) {}

    bool Step(World& world, float dt, HeldControls& controls) {
        CarController* car = PlayerWith<CarController>(world, kDriving);
        if (!car) {
            controls.Set(0, 0, false);
            started_ = false;
            return false;
        }
        Object& body = car->object();
        Vec3 at = body.position();
        Vec3 goal = TargetPosition(world, target_);
        car_ = body.Path();
        float speed = dt > 0 && started_ ? glm::dot(at - last_, body.forward()) / dt : 0;
        last_ = at;
        started_ = true;
        distance_ = FlatDistance(at, goal);
        if (route_.empty()) route_ = RoadGraph(world).Route(Flat(at), Flat(goal));

        if (distance_ <= o_.within) arrived_ = true;
        if (arrived_) {
            // Brake to a stop: push against the way it rolls.
            if (std::abs(speed) < 0.5f) {
                controls.Set(0, 0, false);
                return true;
            }
            controls.Set(0, speed > 0 ? -1.0f : 1.0f, false);
            return false;
        }

        Vec2 here = Flat(at);
        Follow(here);
        float ahead = 5 + 0.5f * std::max(speed, 0.0f);
        Vec2 aim = PointAhead(here, ahead);
        Vec2 way = aim - here;
        float side = glm::dot(way, Flat(body.right())), front = glm::dot(way, Flat(body.forward()));
        float angle = std::atan2(side, front);
        float steer =
            std::clamp(angle / glm::radians(std::max(car->maxSteerAngle, 1.0f)), -1.0f, 1.0f);

        float wanted = PlannedSpeed(here);
        float throttle = speed < wanted ? std::clamp(0.3f + 0.3f * (wanted - speed), 0.0f, 1.0f)
                                        : std::clamp(0.5f * (wanted - speed), -1.0f, 0.0f);
        // Stuck against something: back up with the wheel turned the other way.
        slow_ = std::abs(speed) < 0.4f && throttle > 0 ? slow_ + 1 : 0;
        if (slow_ > kStuckFrames) {
            reversing_ = kReverseFrames;
            slow_ = 0;
        }
        if (reversing_ > 0) {
            --reversing_;
            controls.Set(-steer, -0.7f, false);
            return false;
        }
        controls.Set(steer, throttle, false);
        return false;
    }

    std::string Expected(const std::string& text) const {
        return fmt::format("{} within {} m in {} s", text, o_.within, o_.timeout);
    }
    std::string Got() const {
        if (car_.empty()) return fmt::format("no {} in the scene", kDriving);
        return fmt::format("{} still {:.1f} m away at {}", car_, distance_, Describe(last_));
    }

private:
    // Moves the place along the route to the leg nearest the car, never back.
    void Follow(Vec2 here) {
        float best = std::numeric_limits<float>::infinity();
        size_t bestLeg = leg_;
        for (size_t k = leg_; k + 1 < route_.size() && k < leg_ + 3; ++k) {
            float d = glm::distance(here, Closest(k, here));
            if (d < best) {
                best = d;
                bestLeg = k;
            }
        }
        leg_ = bestLeg;
    }
    Vec2 Closest(size_t k, Vec2 p) const {
        Vec2 a = route_[k], d = route_[k + 1] - a;
        float len2 = glm::dot(d, d);
        float t = len2 > 0 ? std::clamp(glm::dot(p - a, d) / len2, 0.0f, 1.0f) : 0;
        return a + d * t;
    }
    Vec2 PointAhead(Vec2 here, float ahead) const {
        Vec2 p = Closest(leg_, here);
        for (size_t k = leg_; k + 1 < route_.size(); ++k) {
            float left = glm::distance(p, route_[k + 1]);
            if (left >= ahead) return p + (route_[k + 1] - p) * (ahead / left);
            ahead -= left;
            p = route_[k + 1];
        }
        return route_.back();
    }
    // The speed that still brakes in time for every turn ahead and the end.
    float PlannedSpeed(Vec2 here) const {
        auto reach = [](float v, float d) {
            return std::sqrt(v * v + 2 * kBraking * std::max(d, 0.0f));
        };
        Vec2 p = Closest(leg_, here);
        float along = 0, speed = kTopSpeed;
        for (size_t k = leg_; k + 1 < route_.size(); ++k) {
            along += glm::distance(p, route_[k + 1]);
            p = route_[k + 1];
            if (k + 2 < route_.size()) {
                Vec2 in = route_[k + 1] - route_[k], out = route_[k + 2] - route_[k + 1];
                if (glm::length(in) > 1e-3f && glm::length(out) > 1e-3f &&
                    glm::dot(glm::normalize(in), glm::normalize(out)) < 0.9f)
                    speed = std::min(speed, reach(kCornerSpeed, along - 3));
            }
        }
        return std::min(speed, reach(1.0f, along - o_.within));
    }

    RefPath target_;
    Options o_;
    std::vector<Vec2> route_;
    size_t leg_ = 0;
    bool started_ = false, arrived_ = false;
    int slow_ = 0, reversing_ = 0;
    std::string car_;  // the car's path, once found
    Vec3 last_{0};
    float distance_ = std::numeric_limits<float>::infinity();
};

// ---- the statements ----------------------------------------------------------

Action ParseWalkTo(Args& a) {
    RefPath target = a.Ref();
    Options o = ParseOptions(a, {1.0f, 60}, true);
    return [target, o](ScriptRun& run) {
        WalkPilot pilot(target, o);
        HeldControls controls(run.engine().input(), "Horizontal", "Vertical");
        if (!run.AdvanceUntil(o.timeout,
                              [&] { return pilot.Step(run.engine().world(), controls); }))
            throw Failure(pilot.Expected("walkto " + target.text), pilot.Got());
    };
}

Action ParseDriveTo(Args& a) {
    RefPath target = a.Ref();
    Options o = ParseOptions(a, {3.0f, 120}, false);
    return [target, o](ScriptRun& run) {
        DrivePilot pilot(target, o);
        HeldControls controls(run.engine().input(), "Horizontal", "Vertical");
        Engine& e = run.engine();
        if (!run.AdvanceUntil(
                o.timeout, [&] { return pilot.Step(e.world(), e.time().deltaTime(), controls); }))
            throw Failure(pilot.Expected("driveto " + target.text), pilot.Got());
    };
}

const AddStatement kWalkTo{"walkto", ParseWalkTo};
const AddStatement kDriveTo{"driveto", ParseDriveTo};

}  // namespace
}  // namespace hs::scenario
