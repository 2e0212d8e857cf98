#pragma once
// A component for the scenario language's tests: nested records and arrays,
// a reference to another probe, and operations with and without arguments.
#include <cstdint>
#include <string>
#include <vector>

#include "platform/core/codec.h"
#include "platform/core/component.h"
#include "platform/core/registry.h"

namespace hs::testing {

class ScenarioProbe;

struct ProbeRow {
    std::string name;
    std::vector<int32_t> cells;
    Ref<ScenarioProbe> other;
    static void Describe(RecordBuilder<ProbeRow>& r);
};

class ScenarioProbe : public Component {
    HS_COMPONENT(ScenarioProbe)
  public:
    int32_t count = 0;
    float speed = 0;
    std::vector<ProbeRow> rows;

    void Bump() { ++count; }
    void Add(int32_t n) { count += n; }
    void Boom();  // follows an empty reference, as broken game code would
};

}  // namespace hs::testing
