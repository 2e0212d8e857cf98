/*
 * Keeps the physics write behind one helper for callers elsewhere.
 */
#include "activities/car_braking.h"

#include "activities/activity_steps.h"
#include "platform/physics/rigidbody.h"

void SetDrag(const hs::Object& body, float drag) { BodyOf(body).drag = drag; }
