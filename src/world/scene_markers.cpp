/*
 * Registers four components that have no steps or operations, two of them with object references
 * to fill.
 */
#include "world/scene_markers.h"

HS_REGISTER(DoorController, hs::Component) {}
HS_REGISTER(PickPeople, hs::Component) {}

// The strings are the names used by scene data, so renaming a member must leave its string alone.
HS_REGISTER(SidePlayers, hs::Component) {
    c.field("BedMother", &SidePlayers::BedMother);
    c.field("BedFather", &SidePlayers::BedFather);
    c.field("BedSon", &SidePlayers::BedSon);
    c.field("BedDaughter", &SidePlayers::BedDaughter);
    c.field("CarMother", &SidePlayers::CarMother);
    c.field("CarFather", &SidePlayers::CarFather);
    c.field("CarSon", &SidePlayers::CarSon);
    c.field("CarDaughter", &SidePlayers::CarDaughter);
}

HS_REGISTER(MeetFriend, hs::Component) {
    c.field("friend", &MeetFriend::friend_);
    c.field("next", &MeetFriend::next);
}
