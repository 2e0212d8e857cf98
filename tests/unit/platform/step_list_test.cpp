// Who gets a step when components are switched on or off during the step
// itself: one whose turn has not yet come is visited as it is at its turn;
// one whose turn has passed waits for the next frame.
#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>

#include "engine_fixture.h"
#include "platform/core/registry.h"
#include "platform/core/world.h"

namespace hs::testing {

namespace {

std::vector<std::string> g_updates;

class Stepper : public Component {
    HS_COMPONENT(Stepper)
public:
    std::string label;
    std::function<void()> onUpdate;  // run once, at the first Update
    void Update() override {
        g_updates.push_back(label);
        if (auto fn = std::move(onUpdate)) {
            onUpdate = nullptr;
            fn();
        }
    }
};
HS_REGISTER(Stepper, Component) {}

// A subclass that names no class of its own: it is filed as a Stepper, and
// its own Update must still be the one that runs.
class UnnamedStepper : public Stepper {
public:
    void Update() override { g_updates.push_back(label + " as itself"); }
};

// Throws from its Update; the frame goes on to the next one.
class ThrowingStepper : public Component {
    HS_COMPONENT(ThrowingStepper)
public:
    void Update() override { throw std::runtime_error("broken"); }
};
HS_REGISTER(ThrowingStepper, Component) {}

using Steppers = std::vector<Stepper*>;

struct MidStepCase {
    const char* name;
    // Given a, b and c (stepping in that order), sets what happens during a frame.
    std::function<void(World&, const Steppers&)> arrange;
    std::vector<std::string> updates;  // that frame's Updates
};

const MidStepCase kCases[] = {
    {"nothing_changes", [](World&, const Steppers&) {}, {"a", "b", "c"}},
    {"a_switches_off_c",
     [](World&, const Steppers& s) { s[0]->onUpdate = [c = s[2]] { c->SetEnabled(false); }; },
     {"a", "b"}},
    {"a_switches_off_itself",
     [](World&, const Steppers& s) { s[0]->onUpdate = [a = s[0]] { a->SetEnabled(false); }; },
     {"a", "b", "c"}},
    {"b_switches_off_a_after_its_turn",
     [](World&, const Steppers& s) { s[1]->onUpdate = [a = s[0]] { a->SetEnabled(false); }; },
     {"a", "b", "c"}},
    {"a_switches_c_back_on",
     [](World&, const Steppers& s) {
         s[2]->SetEnabled(false);
         s[0]->onUpdate = [c = s[2]] { c->SetEnabled(true); };
     },
     {"a", "b", "c"}},
    {"c_switches_a_back_on_after_its_turn",
     [](World&, const Steppers& s) {
         s[0]->SetEnabled(false);
         s[2]->onUpdate = [a = s[0]] { a->SetEnabled(true); };
     },
     {"b", "c"}},
    {"a_deactivates_b_and_brings_it_back",
     [](World&, const Steppers& s) {
         s[0]->onUpdate = [b = s[1]] {
             b->object().SetActive(false);
             b->object().SetActive(true);
         };
     },
     {"a", "b", "c"}},
    {"a_deactivates_the_parent_of_b_and_c",
     [](World& w, const Steppers& s) {
         Object* parent = w.CreateObject("Parent");
         s[1]->object().SetParent(parent);
         s[2]->object().SetParent(parent);
         s[0]->onUpdate = [parent] { parent->SetActive(false); };
     },
     {"a"}},
    // Destroyed objects step on until the end of the frame.
    {"a_destroys_b",
     [](World& w, const Steppers& s) {
         s[0]->onUpdate = [&w, b = s[1]] { w.Destroy(&b->object()); };
     },
     {"a", "b", "c"}},
};

}  // namespace

class StepListTest : public EngineFixture, public ::testing::WithParamInterface<MidStepCase> {
protected:
    Steppers Make() {
        Steppers s;
        for (const char* label : {"a", "b", "c"}) {
            auto* c = world().CreateObject(label)->AddComponent<Stepper>();
            c->label = label;
            s.push_back(c);
        }
        Frames(1);  // all started
        g_updates.clear();
        return s;
    }
    int Count(const std::string& label) const {
        return int(std::count(g_updates.begin(), g_updates.end(), label));
    }
};

TEST_P(StepListTest, ChangesDuringTheStepCountAtEachTurn) {
    const MidStepCase& c = GetParam();
    Steppers s = Make();
    const std::vector<Ref<Stepper>> left(s.begin(), s.end());
    c.arrange(world(), s);
    Frames(1);
    EXPECT_EQ(g_updates, c.updates);
    // The next frame steps exactly those left started, enabled and active.
    g_updates.clear();
    Frames(1);
    for (const Ref<Stepper>& st : left) {
        if (!st) continue;  // destroyed
        EXPECT_EQ(Count(st->label), st->isActiveAndEnabled() ? 1 : 0) << st->label;
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, StepListTest, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

// Destroying one frees its turn for another: every one left steps once a frame.
TEST_F(StepListTest, DestroyingOneLeavesEveryOtherSteppingOnce) {
    Steppers s = Make();
    for (int i = 0; i < 5; ++i) {
        auto* extra = world().CreateObject("x")->AddComponent<Stepper>();
        extra->label = "x" + std::to_string(i);
        s.push_back(extra);
    }
    s[6]->SetEnabled(false);
    Frames(1);
    world().Destroy(&s[0]->object());
    world().Destroy(&s[3]->object());
    Frames(1);
    g_updates.clear();
    Frames(1);
    for (size_t i = 0; i < s.size(); ++i) {
        if (i == 0 || i == 3) continue;
        EXPECT_EQ(Count(s[i]->label), i == 6 ? 0 : 1) << s[i]->label;
    }
    s[6]->SetEnabled(true);
    g_updates.clear();
    Frames(1);
    EXPECT_EQ(Count(s[6]->label), 1);
    EXPECT_EQ(g_updates.size(), s.size() - 2);
}

TEST_F(StepListTest, EachRunsItsOwnUpdateAndAThrowOnlyEndsItsOwn) {
    Steppers s = Make();
    world().CreateObject("Broken")->AddComponent<ThrowingStepper>();
    world().CreateObject("d")->AddComponent<UnnamedStepper>()->label = "d";
    Frames(1);
    g_updates.clear();
    Frames(1);
    EXPECT_EQ(g_updates, (std::vector<std::string>{"a", "b", "c", "d as itself"}));
    EXPECT_TRUE(Logged("Error in ThrowingStepper.Update on /Broken: broken"));
}

}  // namespace hs::testing
