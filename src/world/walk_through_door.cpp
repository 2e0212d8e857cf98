#include "world/walk_through_door.h"

#include "level/game_manager.h"
#include "platform/core/scene_access.h"
#include "platform/core/tags.h"
#include "platform/core/world.h"
#include "platform/packages/minimap.h"
#include "platform/packages/third_person/move_behaviour.h"
#include "platform/physics/shape_colliders.h"

using namespace hs;

HS_REGISTER(WalkThroughDoor, Component) {
    c.field("Enables", &WalkThroughDoor::Enables);
    c.field("Disables", &WalkThroughDoor::Disables);
    c.field("DoorAnim", &WalkThroughDoor::DoorAnim);
    c.field("ObjPosition", &WalkThroughDoor::ObjPosition);
    c.field("Player", &WalkThroughDoor::Player);
    c.field("GM", &WalkThroughDoor::GM);
    c.op("EnableObjects", &WalkThroughDoor::EnableObjects);
    c.op("DisableObjects", &WalkThroughDoor::DisableObjects);
    c.op("CloseDoor", &WalkThroughDoor::CloseDoor);
    c.op("OtherCloseDoor", &WalkThroughDoor::OtherCloseDoor);
    c.op("TClose", &WalkThroughDoor::TClose);
}
HS_REGISTER(OutsideDoor, WalkThroughDoor) {}
HS_REGISTER(InsideDoor, WalkThroughDoor) {}

const WalkThroughKind& OutsideDoor::kind() const {
    static constexpr WalkThroughKind kOutside{"openOut", true};
    return kOutside;
}

const WalkThroughKind& InsideDoor::kind() const {
    static constexpr WalkThroughKind kInside{"openIn", false};
    return kInside;
}

void WalkThroughDoor::Start() {
    GM = GameManager::Find(object().world());
    doorFlag_ = AnimatorFlag(*DoorAnim, kind().doorFlag);
}

// The way through for a body in the doorway. The authored direction leads
// in; a body already on its far side is coming back out and is turned the
// other way, so that a room's door does not walk its leaver back inside.
hs::Quat WalkThroughDoor::WayThrough(const Object& body) const {
    hs::Quat in = ObjPosition->rotation();
    hs::Vec3 fromDoor = body.position() - ObjPosition->position();
    if (glm::dot(fromDoor, hs::Forward(in)) <= 0) return in;
    return hs::QuatAngleAxis(180, {0, 1, 0}) * in;
}

// Where the player walks through from: the body's own spot moved sideways
// onto the line through ObjPosition along the way through. The volume is as
// wide as the doorway, so a player stepping in at its side would otherwise
// be walked into the jamb, and caught by the volume again as it comes back
// on, for good.
hs::Vec3 WalkThroughDoor::LinedUp(const Object& body, const hs::Quat& way) const {
    hs::Vec3 along = hs::Forward(way);
    along.y = 0;
    along = glm::normalize(along);
    hs::Vec3 origin = ObjPosition->position();
    hs::Vec3 at = body.position();
    hs::Vec3 lined = origin + along * glm::dot(at - origin, along);
    return {lined.x, at.y, lined.z};
}

void WalkThroughDoor::OnTriggerEnter(Object& other) {
    // Only the player on foot walks through: the player's car (tagged Player
    // too) driven into a doorway has no walking controls to hand over.
    if (other.tag() == tags::kPlayer && other.GetComponent<BasicBehaviour>()) {
        Player = &other;
        SetVolume(false);
        WalkPace(AnimatorOf(other));
        SetPlayerSteering(false);
        hs::Quat way = WayThrough(other);
        other.SetPosition(LinedUp(other, way));
        other.SetRotation(way);
        doorFlag_.Set(true);
        EnableObjects();
        DisableObjects();
        StartRoutine(CloseDoor());
    }
    if (!kind().opensForOthers) return;
    if (other.tag() == tags::kOtherPlayers) {
        doorFlag_.Set(true);
        StartRoutine(OtherCloseDoor());
    }
    if (other.tag() == tags::kTCam) {
        doorFlag_.Set(true);
        StartRoutine(TClose());
    }
}

// The player's controls leave their last pace on the controller when they
// are switched off: a runner's "run" flag (or a backer's "back") would win
// over "walk" and a sprinter's playback speed would quicken the clip, and the
// root motion would then carry him metres past the doorway, into a wall or
// across the room, or back out of it.
void WalkThroughDoor::WalkPace(Animator& legs) {
    legs.SetBool("walk", true);
    legs.SetBool("run", false);
    legs.SetBool("back", false);
    legs.speed = 1;
}

void WalkThroughDoor::EnableObjects() {
    if (MapFollowsPlayer()) SetEachActive(Enables, true);
}

void WalkThroughDoor::DisableObjects() {
    if (MapFollowsPlayer()) SetEachActive(Disables, false);
}

Routine WalkThroughDoor::CloseDoor() {
    co_await Wait(1.5);
    AnimatorOf(*Player).SetBool("walk", false);
    co_await Wait(0.5);
    SetPlayerSteering(true);
    SetVolume(true);
    doorFlag_.Set(false);
}

Routine WalkThroughDoor::OtherCloseDoor() {
    co_await Wait(3);
    SetVolume(true);
    doorFlag_.Set(false);
}

Routine WalkThroughDoor::TClose() {
    co_await Wait(2);
    doorFlag_.Set(false);
}

bool WalkThroughDoor::MapFollowsPlayer() const {
    Object* followed = Require<MiniMap>(*GM->Map).followed();
    return followed && followed == Player.get();
}

void WalkThroughDoor::SetVolume(bool on) { Require<BoxCollider>(object()).SetEnabled(on); }

void WalkThroughDoor::SetPlayerSteering(bool on) {
    Require<BasicBehaviour>(*Player).SetEnabled(on);
    Require<MoveBehaviour>(*Player).SetEnabled(on);
}
