/*
 * Steers an agent to Destination and picks its animation by the distance left; a dog is steered
 * the same way but has no flags set here.
 */
#include "world/nav_mesh_test.h"

#include <glm/geometric.hpp>

#include "level/game_manager.h"
#include "platform/core/scene_access.h"
#include "platform/core/world.h"

HS_REGISTER(NavMeshTest, hs::Component) {
    c.field("agent", &NavMeshTest::agent);
    c.field("Destination", &NavMeshTest::Destination);
    c.field("distance", &NavMeshTest::distance);
    c.field("temp", &NavMeshTest::temp);
    c.field("GM", &NavMeshTest::GM);
    c.field("dog", &NavMeshTest::dog);
    c.field("StopingDistance", &NavMeshTest::StopingDistance);
}

static constexpr int32_t kRunningLevel = 16;

void NavMeshTest::Start() {
    agent = GetComponent<hs::NavMeshAgent>();
    GM = GameManager::Find(object().world());
    if (dog) return;
    hs::Animator& animator = hs::AnimatorOf(object());
    walk_ = hs::AnimatorFlag(animator, "walk");
    run_ = hs::AnimatorFlag(animator, "run");
}

void NavMeshTest::Update() {
    // Destination is read unchecked, so it must be set before this component is enabled;
    // AssignDestinations keeps that order.
    const hs::Vec3 goal = Destination->position();
    // Sent again each frame, so a goal that moves is followed.
    agent->SetDestination(goal);
    if (dog) return;
    distance = glm::distance(object().position(), goal);
    if (distance > StopingDistance) {
        (GM->Level == kRunningLevel ? run_ : walk_).Set(true);
    } else {
        // Both flags are cleared, so stopping needs no check of which gait the level used.
        walk_.Set(false);
        run_.Set(false);
    }
}
