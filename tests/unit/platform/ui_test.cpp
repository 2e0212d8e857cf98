// Widgets: fractions that stay within 0 to 1 however they are set, button
// presses and who may press, and slider values with their change bindings.
#include <fmt/format.h>
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <optional>

#include "engine_fixture.h"
#include "platform/core/binding.h"
#include "platform/core/registry.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/label.h"
#include "platform/ui/label_mirror.h"
#include "platform/ui/panel_group.h"
#include "platform/ui/slider.h"

namespace hs::testing {

// The target of the bindings below: every call is written to `calls`.
class WidgetTarget : public Component {
    HS_COMPONENT(WidgetTarget)
public:
    // All three operations write to the same list, so a test can check the order of calls across
    // them as well as their arguments.
    std::vector<std::string> calls;
    void Count(int32_t n) { calls.push_back(fmt::format("Count {}", n)); }
    void Ping() { calls.push_back("Ping"); }
    void Level(float v) { calls.push_back(fmt::format("Level {}", v)); }
};

// These names are the strings that Bind() passes as "call"; a new operation has to be listed here
// before a test can bind it by name.
HS_REGISTER(WidgetTarget, Component) {
    c.op("Count", &WidgetTarget::Count);
    c.op("Ping", &WidgetTarget::Ping);
    c.op("Level", &WidgetTarget::Level);
}

// A binding made the way a scene file makes it.
Binding Bind(Component& target, const char* op, std::optional<Value> arg = {}) {
    // The binding goes through the codec as a record instead of being filled in directly, so its
    // decoding is exercised too. From() returns an error text, empty on success.
    Value::Record r{{"target", Value(Ref<Component>(&target))}, {"call", Value(op)}};
    // Without an argument the entry is left out altogether. The slider test relies on this: a
    // "Level" binding with no argument receives the slider's value.
    if (arg) r.emplace_back("arg", *arg);
    Binding b;
    // The ASSERT macros return without a value and so cannot be used in a function that returns
    // one; EXPECT records the failure and carries on.
    EXPECT_EQ(Codec<Binding>::From(Value(std::move(r)), b), "") << op;
    return b;
}

// Sets a registered field as scene files and the scenario language do.
std::string SetField(Component& c, const char* field, const Value& v) {
    const FieldInfo* f = c.classInfo().FindField(field);
    EXPECT_NE(f, nullptr) << field;
    // Returns the setter's error text, empty when the value was taken. An unknown field gives a
    // text as well, so callers that expect success fail too.
    return f ? f->set(&c, v) : "no field";
}

class UiTest : public EngineFixture {
protected:
    Object* Make(const char* name, Object* parent = nullptr) {
        return world().CreateObject(name, parent);
    }
};

TEST(FractionTest, StaysWithinZeroAndOneFromCode) {
    struct Case {
        float start;
        float add;
        float expected;
    };
    // The start value is clamped before anything is added: 1.5 becomes 1 and -2 becomes 0 with
    // nothing added. Sums are clamped after the addition, so 0.5 + 0.6 = 1.1 ends at 1.
    for (const Case& k :
         {Case{0.25f, 0, 0.25f}, Case{0.5f, 0.6f, 1}, Case{1, 0.05f, 1}, Case{0.5f, -0.6f, 0},
          Case{0, -0.01f, 0}, Case{1.5f, 0, 1}, Case{-2, 0, 0}}) {
        Fraction f = k.start;
        f += k.add;
        EXPECT_FLOAT_EQ(f, k.expected) << k.start << " + " << k.add;
    }
    Fraction f = 0.2f;
    f -= 0.5f;
    EXPECT_EQ(float(f), 0);
    // NaN compares false with everything, so a plain clamp could let it through; it has to become
    // 0.
    f = std::nanf("");
    EXPECT_EQ(float(f), 0);
}

TEST_F(UiTest, FillAndAlphaAreClampedWhenSetFromData) {
    auto* image = Make("Bar")->AddComponent<Image>();
    auto* group = Make("Cover")->AddComponent<PanelGroup>();
    EXPECT_EQ(float(image->fill), 1);
    EXPECT_EQ(float(group->alpha), 1);
    struct Case {
        Component* target;
        const char* field;
        Value value;
        float expected;
    };
    // Whole numbers are mixed with fractions on purpose: the fields must accept either from data,
    // and clamp both.
    const Case cases[] = {{image, "fill", 0.4, 0.4f}, {image, "fill", 1.7, 1},
                          {image, "fill", -3, 0},     {group, "alpha", 0.6, 0.6f},
                          {group, "alpha", 2, 1},     {group, "alpha", -0.1, 0}};
    for (const Case& k : cases) {
        ASSERT_EQ(SetField(*k.target, k.field, k.value), "");
        const Value read = k.target->classInfo().FindField(k.field)->get(k.target);
        // As() gives null when the value is of another type, so this must stop the test before the
        // pointer is read. The field reads back as a double even when it was set from a whole
        // number.
        ASSERT_NE(read.As<double>(), nullptr);
        EXPECT_FLOAT_EQ(float(*read.As<double>()), k.expected)
            << k.field << " " << k.value.ToString();
    }
    image->fill = 0.3f;
    // Text is no number, so the setter must answer with an error.
    EXPECT_NE(SetField(*image, "fill", "full"), "");
    EXPECT_FLOAT_EQ(image->fill, 0.3f);  // a refused value leaves the field as it was
}

TEST_F(UiTest, ClickRunsBindingsInOrderWithTheirArguments) {
    auto* target = Make("Target")->AddComponent<WidgetTarget>();
    auto* button = Make("Ok")->AddComponent<Button>();
    // "Count" is bound twice with different arguments and "Ping" between them, so a wrong order or
    // a mixed-up argument would change the list.
    button->onClick = {Bind(*target, "Count", 3), Bind(*target, "Ping"), Bind(*target, "Count", 7)};
    engine().Frame(1.0 / 60);
    button->Click();
    EXPECT_EQ(target->calls, (std::vector<std::string>{"Count 3", "Ping", "Count 7"}));
}

TEST_F(UiTest, CanBePressedOnlyWhenEverythingAboveAllowsIt) {
    struct Tree {
        Object* canvas;
        Object* panel;
        Button* button;
    };
    struct Case {
        const char* name;
        std::function<void(Tree&)> setup;
        bool expected;
    };
    // Adds a group with its default settings; each case then changes just the setting it is about.
    auto group = [](Object* o) { return o->AddComponent<PanelGroup>(); };
    // Each setup changes a fresh tree in which the button could be pressed. An alpha of 0 makes a
    // group invisible but does not stop presses; only its input flags do, and only while the group
    // is enabled.
    const Case cases[] = {
        {"plain button", [](Tree&) {}, true},
        {"button not interactable", [](Tree& t) { t.button->interactable = false; }, false},
        {"button component disabled", [](Tree& t) { t.button->SetEnabled(false); }, false},
        {"button object inactive", [](Tree& t) { t.button->object().SetActive(false); }, false},
        {"ancestor inactive", [](Tree& t) { t.canvas->SetActive(false); }, false},
        {"ancestor group not interactable", [&](Tree& t) { group(t.canvas)->interactable = false; },
         false},
        {"parent group blocks no raycasts",
         [&](Tree& t) { group(t.panel)->blocksRaycasts = false; }, false},
        {"own group not interactable",
         [&](Tree& t) { group(&t.button->object())->interactable = false; }, false},
        {"ancestor group allows input", [&](Tree& t) { group(t.canvas)->alpha = 0; }, true},
        {"disabled group has no say",
         [&](Tree& t) {
             // The pointer is kept because both settings must go to the same group: it would
             // forbid the press if it were enabled.
             auto* g = group(t.panel);
             g->interactable = false;
             g->SetEnabled(false);
         },
         true},
    };
    for (const Case& k : cases) {
        Tree t;
        t.canvas = Make("Canvas");
        t.panel = Make("Panel", t.canvas);
        t.button = Make("Button", t.panel)->AddComponent<Button>();
        k.setup(t);
        EXPECT_EQ(t.button->CanBePressed(), k.expected) << k.name;
        // The tree is destroyed and a frame run before the next case builds its own.
        world().Destroy(t.canvas);
        engine().Frame(1.0 / 60);
    }
}

// The copy follows its source's text in the frame it changes.
TEST_F(UiTest, AMirrorShowsItsSourcesText) {
    auto* clock = world().CreateObject("Clock")->AddComponent<Label>();
    Object* copy = world().CreateObject("Copy");
    auto* shown = copy->AddComponent<Label>();
    copy->AddComponent<LabelMirror>()->source = Ref<Label>(clock);
    // The text is set before the frame runs, and a single frame must be enough to carry it over.
    clock->text = "03:20";
    Frames(1);
    EXPECT_EQ(shown->text, "03:20");
    clock->text = "03:19";
    Frames(1);
    EXPECT_EQ(shown->text, "03:19");
    // Only the label component is destroyed; its object stays. The mirror must cope with a source
    // that has gone and not blank its own label.
    world().Destroy(clock->object().GetComponent<Label>());
    Frames(1);
    EXPECT_EQ(shown->text, "03:19");  // a source gone leaves the last text
}

// A stand-in holds the text only while its late-shown source is hidden.
TEST_F(UiTest, AStandInMirrorHoldsTheTextUntilItsSourceShows) {
    Object* late = world().CreateObject("Description");
    auto* description = late->AddComponent<Label>();
    late->SetActive(false);
    Object* copy = world().CreateObject("Preview");
    auto* shown = copy->AddComponent<Label>();
    auto* mirror = copy->AddComponent<LabelMirror>();
    mirror->source = Ref<Label>(description);
    mirror->untilShown = true;
    // The source is inactive at this point, yet its text must still be read.
    description->text = "Market trip";
    Frames(1);
    EXPECT_EQ(shown->text, "Market trip");
    late->SetActive(true);
    Frames(1);
    EXPECT_EQ(shown->text, "");  // the source shows it now: never twice
    late->SetActive(false);
    description->text = "Pizza night";
    Frames(1);
    EXPECT_EQ(shown->text, "Pizza night");
}

TEST_F(UiTest, SliderClampsAndRounds) {
    struct Case {
        float min, max;
        bool whole;
        float input;
        float expected;
    };
    // Rounding comes before the final clamp: 0.4 rounds to 0 and is then raised to 0.5, so a
    // whole-number slider can rest on a bound that is not whole. Likewise 12.7 ends at 10. With
    // the bounds swapped to 1 and 0, an input of 2 is held at 1.
    const Case cases[] = {
        {0, 1, false, 0.25f, 0.25f}, {0, 1, false, 1.5f, 1},         {0, 1, false, -1, 0},
        {0, 10, true, 3.4f, 3},      {0, 10, true, 3.5f, 4},         {0, 10, true, 12.7f, 10},
        {0.5f, 2.5f, true, 2.4f, 2}, {0.5f, 2.5f, true, 0.4f, 0.5f},  // stays in range
        {1, 0, false, 2, 1},  // bounds given the wrong way round still make a range
    };
    // One slider serves all cases, so each sets both bounds and the rounding flag before its
    // value.
    auto* slider = Make("Slider")->AddComponent<Slider>();
    for (const Case& k : cases) {
        slider->minValue = k.min;
        slider->maxValue = k.max;
        slider->wholeNumbers = k.whole;
        slider->SetValue(k.input);
        EXPECT_FLOAT_EQ(slider->value, k.expected)
            << k.input << " in " << k.min << ".." << k.max << (k.whole ? " whole" : "");
    }
}

TEST_F(UiTest, SliderRunsBindingsOnlyWhenTheValueChanges) {
    auto* target = Make("Target")->AddComponent<WidgetTarget>();
    auto* slider = Make("Slider")->AddComponent<Slider>();
    // "Level" has no argument of its own and gets the new value, while "Count" keeps its fixed 2
    // whatever the slider says.
    slider->onValueChanged = {Bind(*target, "Level"), Bind(*target, "Count", 2),
                              Bind(*target, "Ping")};
    slider->SetValue(0.5f);
    slider->SetValue(0.5f);  // unchanged
    slider->SetValue(3);     // clamped to 1: a change
    slider->SetValue(7);     // clamped to 1 again: none
    // The comparison is made after clamping, so four calls give two changes, and each change runs
    // the three bindings in order.
    EXPECT_EQ(target->calls, (std::vector<std::string>{"Level 0.5", "Count 2", "Ping", "Level 1",
                                                       "Count 2", "Ping"}));
}

TEST_F(UiTest, SliderBringsDataIntoRangeWhenEnabledWithoutBindings) {
    auto* target = Make("Target")->AddComponent<WidgetTarget>();
    auto* slider = Make("Slider")->AddComponent<Slider>();
    slider->onValueChanged = {Bind(*target, "Ping")};
    // While disabled, the slider keeps whatever the data sets, here 4, though its upper bound is
    // 1.
    slider->SetEnabled(false);
    ASSERT_EQ(SetField(*slider, "value", 4), "");
    EXPECT_EQ(slider->value, 4);
    // Enabling brings the value into range, but this is a correction and not a change to announce,
    // so "Ping" must not run.
    slider->SetEnabled(true);
    EXPECT_EQ(slider->value, 1);
    EXPECT_TRUE(target->calls.empty());
}

}  // namespace hs::testing
