// Finding components by class and objects by tag: the world's lists must
// follow every activation, deactivation, destruction, reparenting and tag
// change, and answer in scene order whatever order things were made in.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

#include "engine_fixture.h"
#include "platform/core/registry.h"

namespace hs::testing {

class Marker : public Component {
    HS_COMPONENT(Marker)
public:
    std::string label;
};
HS_REGISTER(Marker, Component) {}

class SubMarker : public Marker {
    HS_COMPONENT(SubMarker)
};
HS_REGISTER(SubMarker, Marker) {}

// Switches its object off as soon as it is enabled.
class SwitchesItselfOff : public Marker {
    HS_COMPONENT(SwitchesItselfOff)
public:
    void OnEnable() override { object().SetActive(false); }
};
HS_REGISTER(SwitchesItselfOff, Marker) {}

class WorldLookupTest : public EngineFixture {
protected:
    // /A (a), /A/B (b), /C (c, a SubMarker); the components are added in the
    // order c, b, a, the reverse of the scene's.
    void SetUp() override {
        EngineFixture::SetUp();
        a_ = world().CreateObject("A");
        b_ = world().CreateObject("B", a_);
        c_ = world().CreateObject("C");
        Add<SubMarker>(c_, "c");
        Add<Marker>(b_, "b");
        Add<Marker>(a_, "a");
        for (Object* o : {a_, c_}) o->SetTag("T");
    }
    template <class T>
    void Add(Object* o, const char* label) {
        o->AddComponent<T>()->label = label;
    }
    std::string Markers(bool includeInactive) {
        std::string out;
        for (Component* c : world().FindAll(Marker::StaticClass(), includeInactive))
            out += static_cast<Marker*>(c)->label;
        return out;
    }
    std::string Tagged(bool includeInactive) {
        std::string out;
        for (Object* o : world().FindWithTag("T", includeInactive)) out += o->name;
        return out;
    }
    // Enabled, on active objects, in no set order: sorted here.
    std::string Live() {
        std::string out;
        world().ForEachLive<Marker>([&](Marker& m) { out += m.label; });
        std::sort(out.begin(), out.end());
        return out;
    }
    std::string First() {
        auto* m = world().FindObjectOfType<Marker>();
        return m ? m->label : "-";
    }

    Object *a_ = nullptr, *b_ = nullptr, *c_ = nullptr;
};

TEST_F(WorldLookupTest, ListsFollowTheSceneAsItChanges) {
    struct Case {
        const char* what;
        std::function<void()> change;
        const char* active;   // FindAll, active objects only
        const char* all;      // FindAll, inactive too
        const char* first;    // FindObjectOfType
        const char* tagged;   // FindWithTag, active only
        const char* tagsAll;  // FindWithTag, inactive too
        const char* live;     // ForEachLive: enabled and active
    };
    const Case cases[] = {
        {"as made", [] {}, "abc", "abc", "a", "AC", "AC", "abc"},
        {"parent deactivated", [&] { a_->SetActive(false); }, "c", "abc", "c", "C", "AC", "c"},
        {"parent back", [&] { a_->SetActive(true); }, "abc", "abc", "a", "AC", "AC", "abc"},
        {"child moved to the end", [&] { b_->SetParent(c_); }, "acb", "acb", "a", "AC", "AC",
         "abc"},
        {"a disabled component still counts",
         [&] { a_->GetComponent<Marker>()->SetEnabled(false); }, "acb", "acb", "a", "AC", "AC",
         "bc"},
        {"tag changed",
         [&] {
             a_->SetTag("U");
             b_->SetTag("T");
         },
         "acb", "acb", "a", "CB", "CB", "bc"},
        {"component destroyed", [&] { world().Destroy(a_->GetComponent<Marker>()); }, "cb", "cb",
         "c", "CB", "CB", "bc"},
        {"subtree destroyed", [&] { world().Destroy(c_); }, "", "", "-", "", "", ""},
        {"added to a new object", [&] { Add<Marker>(world().CreateObject("D"), "d"); }, "d", "d",
         "d", "", "", "d"},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.what);
        k.change();
        Frames(1);  // what was destroyed goes at the end of the frame
        EXPECT_EQ(Markers(false), k.active);
        EXPECT_EQ(Markers(true), k.all);
        EXPECT_EQ(First(), k.first);
        EXPECT_EQ(Tagged(false), k.tagged);
        EXPECT_EQ(Tagged(true), k.tagsAll);
        EXPECT_EQ(Live(), k.live);
    }
}

TEST_F(WorldLookupTest, AClassFindsItsSubclassesButNotItsBase) {
    EXPECT_EQ(world().FindAll(SubMarker::StaticClass(), true).size(), 1u);
    size_t subs = 0;
    world().ForEachComponent<SubMarker>(true, [&](SubMarker&) { ++subs; });
    EXPECT_EQ(subs, 1u);
}

TEST_F(WorldLookupTest, ADetachedTreeIsFoundOnlyOnceAttached) {
    Object* root = world().CreateDetached("E");
    Object* child = world().CreateDetached("F", root);
    Add<Marker>(child, "f");
    child->SetTag("T");
    EXPECT_EQ(Markers(true), "abc");
    EXPECT_EQ(Tagged(true), "AC");
    world().AttachRoot(root);
    EXPECT_EQ(Markers(false), "abcf");
    EXPECT_EQ(Tagged(false), "ACF");
}

TEST_F(WorldLookupTest, AnObjectSwitchedOffAsItComesOnIsNotFoundActive) {
    Object* s = world().CreateObject("S");
    s->SetActive(false);
    s->AddComponent<SwitchesItselfOff>()->label = "s";
    s->SetActive(true);
    EXPECT_FALSE(s->activeSelf());
    EXPECT_EQ(Markers(false), "abc");
    EXPECT_EQ(Markers(true), "abcs");
}

}  // namespace hs::testing
