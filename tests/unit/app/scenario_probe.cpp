#include "scenario_probe.h"

namespace hs::testing {

void ProbeRow::Describe(RecordBuilder<ProbeRow>& r) {
    r.field("name", &ProbeRow::name);
    r.field("cells", &ProbeRow::cells);
    r.field("other", &ProbeRow::other);
}

HS_REGISTER(ScenarioProbe, Component) {
    c.field("count", &ScenarioProbe::count);
    c.field("speed", &ScenarioProbe::speed);
    c.field("rows", &ScenarioProbe::rows);
    c.op("Bump", &ScenarioProbe::Bump);
    c.op("Add", &ScenarioProbe::Add);
    c.op("Boom", &ScenarioProbe::Boom);
}

void ScenarioProbe::Boom() {
    Ref<ScenarioProbe> none;
    none->Bump();
}

}  // namespace hs::testing
