// Scenario expressions for the world's triggers: exists."/Path" is whether an
// object is at that path (inactive ones count), so that scripts can see a goal,
// a waypoint, a time bonus, a pick-up or a changing spot remove itself.
// Everything else the triggers expose reads as plain fields: the door flags
// through the leaf's controller (/Door:OutsideDoor.DoorAnim.anim.openOut), a
// walker's destination (/Walker:NavMeshTest.Destination), a seat's occupant
// (/Seat:PersonSit.Player).
#include "app/scenario/expr.h"
#include "platform/core/engine.h"

namespace hs::scenario {
namespace {

const AddExprRoot kExists{"exists", {}, [](Engine& e, const std::string& path) {
                              return Value(e.world().FindByPath(path) != nullptr);
                          }};

}  // namespace
}  // namespace hs::scenario
