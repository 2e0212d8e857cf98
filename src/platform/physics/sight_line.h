#pragma once
// How far a camera can stand from what it looks at: a sphere the camera's
// size is swept from the target towards where the camera wants to be, and
// stops at the first wall, roof or other fixed geometry (static colliders and
// kinematic bodies; moving bodies, characters and triggers do not block the
// view).
#include "platform/core/engine.h"
#include "platform/core/math.h"

namespace hs {

// The distance from `from` towards `to` that the centre of a sphere of
// `radius` travels before the sphere touches fixed geometry; the whole
// distance when nothing is in the way.
float ClearDistance(Engine& engine, const Vec3& from, const Vec3& to, float radius);

// A camera that keeps its target in sight: when what blocks the view would
// bring it closer than kNear, it first rises along an arc over the target
// (looking down more) to the lowest height with room enough, then pulls in at
// once in front of what still blocks it; it eases back down and out when the
// way is clear again.
class SightKeeper {
public:
    static constexpr float kRadius = 0.3f;
    static constexpr float kEaseOut = 4;    // metres a second
    static constexpr float kNear = 1.5f;    // metres: closer than this shows only a head
    static constexpr float kEaseDown = 60;  // degrees a second back down the arc
    static constexpr float kHighest = 88;   // degrees above level at the top of the arc

    // Where the camera goes, looking at `target` from `wanted`, after `dt`
    // seconds. The first call (and the first after Reset) takes the clear
    // place at once, so a camera never starts inside geometry.
    Vec3 Place(Engine& engine, const Vec3& target, const Vec3& wanted, float dt);
    void Reset() {
        distance_ = -1;
        rise_ = -1;
    }

private:
    // How many degrees above the wanted line the camera must rise for room.
    float NeededRise(Engine& engine, const Vec3& target, const Vec3& away) const;

    float distance_ = -1;
    float rise_ = -1;  // degrees above the wanted line, along the arc
};

}  // namespace hs
