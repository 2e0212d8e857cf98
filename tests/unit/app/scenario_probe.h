#pragma once
// Components for the scenario language's tests: nested records and arrays,
// a reference to another probe, operations with and without arguments and
// class-wide values; a hub whose lookups find its own kind only, and a kind
// of it that they do not find.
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
    static inline int32_t total = 0;          // class-wide
    static inline Ref<ScenarioProbe> latest;  // class-wide

    void Bump() { ++count; }
    void Add(int32_t n) { count += n; }
    void Boom();  // follows an empty reference, as broken game code would
};

class ProbeHub : public Component {
    HS_COMPONENT(ProbeHub)
public:
    int32_t level = 0;
};

class ProbeSpoke : public ProbeHub {
    HS_COMPONENT(ProbeSpoke)
};

}  // namespace hs::testing
