/*
 * Ties the names used in scenario scripts to members of the test components and their nested row
 * record. ProbeHub limits lookups to its own kind, so a search for hubs leaves out ProbeSpoke,
 * which is registered beneath it and adds no names.
 */
#include "scenario_probe.h"

#include "platform/core/class_wide.h"

namespace hs::testing {

void ProbeRow::Describe(RecordBuilder<ProbeRow>& r) {
    r.field("name", &ProbeRow::name);
    r.field("cells", &ProbeRow::cells);
    r.field("other", &ProbeRow::other);
}

HS_CLASS_WIDE(ScenarioProbe, total);
HS_CLASS_WIDE(ScenarioProbe, latest);
HS_REGISTER(ScenarioProbe, Component) {
    c.field("count", &ScenarioProbe::count);
    c.field("speed", &ScenarioProbe::speed);
    c.field("rows", &ScenarioProbe::rows);
    c.op("Bump", &ScenarioProbe::Bump);
    c.op("Add", &ScenarioProbe::Add);
    c.op("Boom", &ScenarioProbe::Boom);
}

HS_REGISTER(ProbeHub, Component) {
    c.ownKindOnly();
    c.field("level", &ProbeHub::level);
}
HS_REGISTER(ProbeSpoke, ProbeHub) {}

// The call must throw, so that a script can report the error and go on.
void ScenarioProbe::Boom() {
    Ref<ScenarioProbe> none;
    none->Bump();
}

}  // namespace hs::testing
