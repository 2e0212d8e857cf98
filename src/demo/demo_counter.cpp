/*
 * Counts frames and clicks, and shows a ready message from a routine that Start launches.
 * Registration publishes the fields and three operations by name, so a button or script can call
 * them without knowing the class.
 */
#include "demo/demo_counter.h"

#include "platform/core/engine.h"
#include "platform/core/log.h"

namespace hs {

void DemoRow::Describe(RecordBuilder<DemoRow>& r) {
    r.field("name", &DemoRow::name);
    r.field("cells", &DemoRow::cells);
    r.field("marker", &DemoRow::marker);
}

HS_REGISTER(DemoCounter, Component) {
    c.field("frames", &DemoCounter::frames);
    c.field("clicks", &DemoCounter::clicks);
    c.field("step", &DemoCounter::step);
    c.field("message", &DemoCounter::message);
    c.field("clickSound", &DemoCounter::clickSound);
    c.field("rows", &DemoCounter::rows);
    c.op("Increment", &DemoCounter::Increment);
    c.op("Add", &DemoCounter::Add);
    c.op("ShowReady", &DemoCounter::ShowReady);
}

void DemoCounter::Start() { StartRoutine(ShowReady()); }

void DemoCounter::Update() { ++frames; }

void DemoCounter::Increment() {
    // With step 5, two presses add 10; calling Add directly changes the count without the sound.
    Add(step);
    engine().audio().PlayOnce(clickSound, 1);
}

void DemoCounter::Add(int32_t n) { clicks += n; }

Routine DemoCounter::ShowReady() {
    // Suspends this routine alone, so Update goes on counting frames meanwhile.
    co_await Wait(1.0);
    message->text = "Ready";
    LogLine("Demo ready");
}

}  // namespace hs
