/*
 * Both components work alike: Start queues one delayed call, which deactivates the component's own
 * object. Nothing else here queues it, so a later showing has no timer.
 */
#include "story/self_hiding.h"

#include "platform/core/object.h"

HS_REGISTER(textOff, hs::Component) {
    c.field("OffTime", &textOff::OffTime);
    c.op("TextOffNow", &textOff::TextOffNow);
}

HS_REGISTER(CloseObject, hs::Component) {
    c.field("CloseinGivenTime", &CloseObject::CloseinGivenTime);
    c.op("CloseThisObject", &CloseObject::CloseThisObject);
}

void textOff::Start() { Invoke(&textOff::TextOffNow, OffTime); }
void textOff::TextOffNow() { object().SetActive(false); }

void CloseObject::Start() { Invoke(&CloseObject::CloseThisObject, CloseinGivenTime); }
void CloseObject::CloseThisObject() { object().SetActive(false); }
