#pragma once
// Components that only mark or hold scene data: no behaviour, and nothing in
// code reads them. They keep the authored scene data in place.
#include "platform/core/registry.h"

// Carried by door objects in the scene; no fields, no behaviour.
class DoorController : public hs::Component {
    HS_COMPONENT(DoorController)
};

// Carried by pick-up objects in the scene; no fields, no behaviour.
class PickPeople : public hs::Component {
    HS_COMPONENT(PickPeople)
};

// The family's bed and car places, as authored; no behaviour.
class SidePlayers : public hs::Component {
    HS_COMPONENT(SidePlayers)
public:
    hs::Ref<hs::Object> BedMother, BedFather, BedSon, BedDaughter;
    hs::Ref<hs::Object> CarMother, CarFather, CarSon, CarDaughter;
};

// A friend to meet and the step after, as authored; no behaviour. "friend" is a C++ keyword, so the
// member carries a trailing underscore; scenes and scripts use "friend".
class MeetFriend : public hs::Component {
    HS_COMPONENT(MeetFriend)
public:
    hs::Ref<hs::Object> friend_;
    hs::Ref<hs::Object> next;
};
