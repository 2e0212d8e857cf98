#include "world/position_stay_next.h"

#include "level/game_manager.h"
#include "platform/core/scene_access.h"
#include "platform/core/world.h"
#include "world/nav_mesh_test.h"

HS_REGISTER(PositionStayNext, hs::Component) {
    c.field("name", &PositionStayNext::name);
    c.field("Person2", &PositionStayNext::Person2);
    c.field("Destination2", &PositionStayNext::Destination2);
    c.field("temp", &PositionStayNext::temp);
    c.field("PlayerOn", &PositionStayNext::PlayerOn);
    c.field("EnableObjects", &PositionStayNext::EnableObjects);
    c.field("DisableObjects", &PositionStayNext::DisableObjects);
    c.field("GM", &PositionStayNext::GM);
    c.op("Enables", &PositionStayNext::Enables);
    c.op("Disables", &PositionStayNext::Disables);
    c.op("SetPosition", &PositionStayNext::SetPosition);
}

void PositionStayNext::Start() { GM = GameManager::Find(object().world()); }

void PositionStayNext::OnTriggerEnter(hs::Object& other) {
    if (other.name != name) return;
    if (PlayerOn) {
        GM->Joystick->SetActive(true);
        Enables();
        Disables();
    } else {
        // Only a waiting walker is sent off: one already on its way keeps its
        // course, so walking in again does not send it back to Destination2
        // (level 14's dog would start its loop over at every visit).
        NavMeshTest& walker = hs::Require<NavMeshTest>(*Person2);
        if (!walker.enabled()) {
            walker.Destination = Destination2;
            walker.SetEnabled(true);
            hs::Require<hs::NavMeshAgent>(*Person2).SetEnabled(true);
        }
    }
    temp = &other;
    StartRoutine(SetPosition());
}

void PositionStayNext::Enables() { hs::SetEachActive(EnableObjects, true); }
void PositionStayNext::Disables() { hs::SetEachActive(DisableObjects, false); }

hs::Routine PositionStayNext::SetPosition() {
    co_await hs::Wait(2);
    temp->SetRotation(object().rotation());
}
