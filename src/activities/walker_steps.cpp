/*
 * Steers a character through its walker, which holds the Destination, and its navigation agent,
 * which is switched together with the walker.
 */
#include "activities/walker_steps.h"

#include "activities/activity_steps.h"
#include "platform/core/scene_access.h"
#include "platform/nav/nav_mesh_agent.h"
#include "world/nav_mesh_test.h"

void SendWalker(const hs::Object& character, hs::Object& destination) {
    WalkerOf(character).Destination = &destination;
}

void StartWalker(const hs::Object& character, hs::Object& destination) {
    // The destination is set first, so the walker is not enabled with an old target.
    SendWalker(character, destination);
    WalkerOf(character).SetEnabled(true);
    hs::Require<hs::NavMeshAgent>(character).SetEnabled(true);
}

// Destination is left as it was.
void StopWalker(const hs::Object& character) {
    hs::Require<hs::NavMeshAgent>(character).SetEnabled(false);
    WalkerOf(character).SetEnabled(false);
}
