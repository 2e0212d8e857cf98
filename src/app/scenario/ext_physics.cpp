// Scenario expressions for the physics world: physics.steps (physics steps
// run since the engine started; unchanged while the game speed is 0),
// physics.members (collision objects in the world) and physics.triggerPairs
// (trigger overlaps found by the last step). Bodies answer through their
// fields: REF.velocity, REF.drag, REF.kinematic; REF.rotation is any object's.
#include "app/scenario/expr.h"
#include "platform/core/engine.h"
#include "platform/physics/physics_world.h"

namespace hs::scenario {
namespace {

const AddExprRoot kPhysicsRoot{
    "physics", {"steps", "members", "triggerPairs"}, [](Engine& e, const std::string& m) {
        PhysicsWorld& w = e.service<PhysicsWorld>();
        if (m == "steps") return Value(double(w.steps()));
        if (m == "members") return Value(double(w.memberCount()));
        return Value(double(w.triggerPairCount()));
    }};

}  // namespace
}  // namespace hs::scenario
