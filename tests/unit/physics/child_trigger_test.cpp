// Trigger volumes placed as children of an object that has a collider of its
// own (a waypoint with extra volumes under it), shown as waypoints are, by
// the handler of an earlier volume: with no Rigidbody on the child or above
// it, each volume stands for itself and its events go to the components of
// its own object, not to the parent's.
#include <gtest/gtest.h>

#include "physics_fixture.h"
#include "platform/physics/character_controller.h"
#include "platform/physics/physics_event_counter.h"

namespace hs::testing {

namespace {

// What the parent carries besides its counter.
struct ParentCase {
    const char* name;
    bool trigger;  // its box is a trigger (else solid level geometry)
};

// How the visitor moves through the child's volume.
struct VisitorCase {
    const char* name;
    bool character;  // a character mover (else a kinematic body moved by code)
};

}  // namespace

// Activates `next` when something enters, as a waypoint shows the next one.
class ShowOnEnter : public Component {
    HS_COMPONENT(ShowOnEnter)
public:
    Ref<Object> next;
    void OnTriggerEnter(Object&) override { next->SetActive(true); }
};

HS_REGISTER(ShowOnEnter, Component) {}

class ChildTriggerTest : public PhysicsFixture,
                         public ::testing::WithParamInterface<std::tuple<ParentCase, VisitorCase>> {
};

TEST_P(ChildTriggerTest, TheChildsOwnComponentsHearItsEvents) {
    const ParentCase parentCase = std::get<0>(GetParam());
    const VisitorCase visitorCase = std::get<1>(GetParam());
    Object* parent = Build("Waypoint", {0, 0, 0}, [&](Object& o) {
        AddBox(o, {2, 2, 2}, parentCase.trigger);
        o.AddComponent<PhysicsEventCounter>();
    });
    Object* child = Build(
        "Volume", {6, 0, 0},
        [](Object& o) {
            AddBox(o, {2, 2, 2}, true);
            o.AddComponent<PhysicsEventCounter>();
        },
        parent);
    parent->SetActive(false);
    Build("Previous", {4, 0, 0}, [&](Object& o) {
        AddBox(o, {1, 2, 2}, true);
        o.AddComponent<ShowOnEnter>()->next = parent;
    });
    Object* visitor = Build("Visitor", {3, 0, 0}, [&](Object& o) {
        if (visitorCase.character) {
            o.AddComponent<CharacterController>()->center = Vec3(0);
        } else {
            AddBox(o, {0.5f, 0.5f, 0.5f});
            AddBody(o, false)->isKinematic = true;
        }
    });
    auto step = [&] {
        if (auto* mover = visitor->GetComponent<CharacterController>())
            mover->Move({0.1f, 0, 0});
        else
            visitor->SetPosition(visitor->position() + Vec3(0.1f, 0, 0));
        Steps(1);
    };
    for (int i = 0; i < 60; ++i) step();  // from x 3 to 9: in and out of the child's volume
    ASSERT_GT(visitor->position().x, 8.5f);
    ASSERT_TRUE(parent->activeSelf());

    auto& heard = *child->GetComponent<PhysicsEventCounter>();
    EXPECT_EQ(heard.enters, 1);
    EXPECT_EQ(heard.exits, 1);
    EXPECT_GT(heard.stays, 0);
    EXPECT_EQ(heard.lastOther.get(), visitor);
    auto& parentHeard = *parent->GetComponent<PhysicsEventCounter>();
    EXPECT_EQ(parentHeard.enters + parentHeard.stays + parentHeard.exits, 0)
        << "the visitor never reached the parent's volume";
}

INSTANTIATE_TEST_SUITE_P(Volumes, ChildTriggerTest,
                         ::testing::Combine(::testing::Values(ParentCase{"TriggerParent", true},
                                                              ParentCase{"SolidParent", false}),
                                            ::testing::Values(VisitorCase{"Character", true},
                                                              VisitorCase{"KinematicBody", false})),
                         [](const auto& info) {
                             return std::string(std::get<0>(info.param).name) +
                                    std::get<1>(info.param).name;
                         });

}  // namespace hs::testing
