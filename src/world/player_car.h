#pragma once
// Telling the player's car from the father among the bodies tagged "Player":
// the car is the one with a physics body (the father on foot has none). The
// goals and stops that are meant for the car wait for it: the father walking
// in changes nothing.
#include "platform/core/object.h"
#include "platform/core/tags.h"
#include "platform/physics/rigidbody.h"

inline bool IsPlayersCar(const hs::Object& body) {
    return body.tag() == tags::kPlayer && body.GetComponent<hs::Rigidbody>() != nullptr;
}
