// Running scripts against a small scene built in code: what references find,
// writes through nested values and references, timing, and how failures are
// reported while the script goes on.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <sstream>

#include "../platform/engine_fixture.h"
#include "app/scenario/runner.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "platform/ui/image.h"
#include "platform/ui/panel_group.h"
#include "platform/ui/ui_rect.h"
#include "run_script_text.h"
#include "scenario_probe.h"

namespace hs::testing {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;

// Gives each test two live probes, on A and then B, and a third on the inactive object Hidden
// below B. Creation order matters: ScenarioProbe[0] is the one on A and ScenarioProbe[1] the one
// on B.
class ScenarioRunTest : public EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        Object* a = world().CreateObject("A");
        first = a->AddComponent<ScenarioProbe>();
        Object* b = world().CreateObject("B");
        second = b->AddComponent<ScenarioProbe>();
        hidden = world().CreateObject("Hidden", b);
        hidden->AddComponent<ScenarioProbe>();
        // Switches off the object, not the probe, so a path still reaches the component while a
        // lookup by class passes it over.
        hidden->SetActive(false);
        // The first row refers to the probe on B and the second holds an empty reference, so
        // scripts can try both a reference that leads on and one that does not.
        first->rows = {{"one", {1, 2, 3}, second}, {"two", {4}, nullptr}};
    }

    // Runs `text` and returns the failures reported, one per line.
    std::vector<std::string> Run(const std::string& text) {
        // An empty result means that every statement held. Printed values go to the out member
        // instead.
        return RunScriptText(engine(), text, out);
    }

    // These point to objects owned by the world and are not freed here.
    ScenarioProbe* first = nullptr;
    ScenarioProbe* second = nullptr;
    Object* hidden = nullptr;
    std::ostringstream out;
};

// A class name without an index needs exactly one live component, so with two it is refused.
// Indexes start at 0 and count live components only: [1] is the probe on B, and [2] does not exist
// although Hidden carries a third probe, which the last line reaches by its path.
TEST_F(ScenarioRunTest, ClassHeadsCountOnlyLiveComponentsInSceneOrder) {
    EXPECT_THAT(
        Run("expect ScenarioProbe.count == 0\n"
            "set ScenarioProbe[1].count 7\n"
            "expect ScenarioProbe[2].count == 0\n"
            "expect /B/Hidden:ScenarioProbe.count == 0\n"),
        ElementsAre(
            "t.scn:1: expected ScenarioProbe.count == 0, got 2 live ScenarioProbe components",
            "t.scn:3: expected ScenarioProbe[2].count == 0, got 2 live ScenarioProbe components"));
    EXPECT_EQ(second->count, 7);
}

TEST_F(ScenarioRunTest, ClassWideValuesNeedNoLiveComponent) {
    // Class-wide values are static and outlast a test, so both are set here and do not depend on
    // which tests ran before.
    ScenarioProbe::total = 0;
    ScenarioProbe::latest = second;
    // With both objects off no probe is live, which the last line of the script confirms. The
    // class-wide lines must work all the same, and latest must still lead to the probe on B.
    first->object().SetActive(false);
    second->object().SetActive(false);
    EXPECT_THAT(
        Run("set ScenarioProbe.total 5\n"
            "expect ScenarioProbe.total == 5\n"
            "expect ScenarioProbe.latest == \"/B:ScenarioProbe\"\n"
            "set ScenarioProbe.latest.count 3\n"
            "set ScenarioProbe.total 1.5\n"
            "set ScenarioProbe.latest null\n"
            "expect ScenarioProbe.latest == null\n"
            "expect ScenarioProbe.count == 0\n"),
        ElementsAre("t.scn:5: expected set ScenarioProbe.total 1.5, got ScenarioProbe.total: "
                    "expected an integer, got 1.5",
                    "t.scn:8: expected ScenarioProbe.count == 0, got no live ScenarioProbe"));
    // The refused 1.5 must leave the earlier 5 in place, not be cut down to 1.
    EXPECT_EQ(ScenarioProbe::total, 5);
    EXPECT_EQ(second->count, 3);
    EXPECT_FALSE(ScenarioProbe::latest);
}

// One hub and two spokes exist. Because ProbeHub is registered with ownKindOnly, its name finds
// one component; if spokes counted as hubs there would be three and the first line would be
// refused as unclear. ProbeSpoke registers no field itself, so the second line also shows that
// level is found through its parent class.
TEST_F(ScenarioRunTest, AClassHeadFindsWhatTheClassLooksUp) {
    world().CreateObject("Hub")->AddComponent<ProbeHub>()->level = 17;
    world().CreateObject("Spoke1")->AddComponent<ProbeSpoke>();
    world().CreateObject("Spoke2")->AddComponent<ProbeSpoke>();
    EXPECT_THAT(
        Run("expect ProbeHub.level == 17\n"
            "expect ProbeSpoke[1].level == 0\n"
            "expect ProbeSpoke.level == 0\n"),
        ElementsAre("t.scn:3: expected ProbeSpoke.level == 0, got 2 live ProbeSpoke components"));
}

// The first three lines write an array element, a text in a record and a field behind a reference.
// The fourth offers a number where an array belongs and must be refused.
TEST_F(ScenarioRunTest, SetWritesNestedElementsBackThroughTheField) {
    EXPECT_THAT(
        Run("set /A:ScenarioProbe.rows[0].cells[1] 20\n"
            "set /A:ScenarioProbe.rows[1].name \"deux\"\n"
            "set /A:ScenarioProbe.rows[0].other.count 5\n"
            "set /A:ScenarioProbe.rows[0].other.rows 3\n"),
        ElementsAre(HasSubstr("t.scn:4: expected set /A:ScenarioProbe.rows[0].other.rows 3, got "
                              "/A:ScenarioProbe.rows[0].other.rows: expected an array")));
    // Only the middle element changes; its neighbours must survive the write of the field.
    EXPECT_THAT(first->rows[0].cells, ElementsAre(1, 20, 3));
    EXPECT_EQ(first->rows[1].name, "deux");
    EXPECT_EQ(second->count, 5);  // followed the reference held in the record
}

// Each line fails at a different step: an index past the last element (three cells, so 0 to 2), an
// empty reference, a value of the wrong type, a step into a text, and a missing object. The third
// message lists its path from rows downwards in another form, because there the value is refused
// while the whole rows field is read back in.
TEST_F(ScenarioRunTest, BadStepsAndRefusedValuesSayWhatWasFound) {
    EXPECT_THAT(Run("set /A:ScenarioProbe.rows[0].cells[3] 1\n"
                    "set /A:ScenarioProbe.rows[1].other.count 1\n"
                    "set /A:ScenarioProbe.rows[0].cells[0] \"x\"\n"
                    "set /A:ScenarioProbe.rows[0].name.first 1\n"
                    "expect /Nowhere.active == true\n"),
                ElementsAre("t.scn:1: expected set /A:ScenarioProbe.rows[0].cells[3] 1, got "
                            "/A:ScenarioProbe.rows[0].cells has 3 elements, no [3]",
                            "t.scn:2: expected set /A:ScenarioProbe.rows[1].other.count 1, got "
                            "/A:ScenarioProbe.rows[1].other is an empty reference",
                            "t.scn:3: expected set /A:ScenarioProbe.rows[0].cells[0] \"x\", got "
                            "/A:ScenarioProbe.rows: [0]: cells: [0]: expected an integer, got text",
                            "t.scn:4: expected set /A:ScenarioProbe.rows[0].name.first 1, got "
                            "/A:ScenarioProbe.rows[0].name is a text, not a record",
                            "t.scn:5: expected /Nowhere.active == true, got no object /Nowhere"));
    // The refused text must not have changed the array, not even in part.
    EXPECT_THAT(first->rows[0].cells, ElementsAre(1, 2, 3));
}

// The active property is the object's own switch, while activeInHierarchy also needs every parent
// on. So Hidden, switched on below the inactive B, is active but not active in the hierarchy. The
// last line shows that a reference compares equal to the path of its component.
TEST_F(ScenarioRunTest, ObjectPropertiesAndFieldsOfTheObjectsComponents) {
    EXPECT_THAT(Run("expect /B/Hidden.active == false\n"
                    "set /B.active false\n"
                    "expect /B/Hidden.activeInHierarchy == false\n"
                    "set /B/Hidden.active true\n"
                    "expect /B/Hidden.activeInHierarchy == false\n"
                    "set /A.count 4\n"  // the first component with that field
                    "set /A:ScenarioProbe.enabled false\n"
                    "expect /A:ScenarioProbe.enabled == false\n"
                    "move /A 1 2 3\n"
                    "expect /A:ScenarioProbe.position ~= 1 2 3\n"
                    "expect /A:ScenarioProbe.rows[0].other == \"/B:ScenarioProbe\"\n"),
                IsEmpty());
    EXPECT_EQ(first->count, 4);
    EXPECT_FALSE(first->enabled());
}

TEST_F(ScenarioRunTest, CallsCheckArgumentsAndSurviveThrowingGameCode) {
    EXPECT_THAT(
        Run("call /A.Add 2\n"
            "call /A:ScenarioProbe.Add\n"
            "call /A:ScenarioProbe.Bump 1\n"
            "call /A:ScenarioProbe.Add \"two\"\n"
            "call /A:ScenarioProbe.Boom\n"
            "call /A:ScenarioProbe.Bump\n"),
        ElementsAre(
            HasSubstr("t.scn:2: expected call /A:ScenarioProbe.Add, got no argument"),
            HasSubstr("t.scn:3: expected call /A:ScenarioProbe.Bump 1, got an argument"),
            HasSubstr(
                "t.scn:4: expected call /A:ScenarioProbe.Add \"two\", got expected an integer"),
            HasSubstr("t.scn:5: expected call /A:ScenarioProbe.Boom, got an error: ")));
    EXPECT_EQ(first->count, 3);  // Add 2, then the Bump after the failures
}

// Puts one obstacle at a time in the way of the same button and removes it before the next, so
// each message has a single cause. Changing the order of the steps changes which obstacle is
// reported.
TEST_F(ScenarioRunTest, PressNeedsAButtonAPlayerCouldPress) {
    Object* panel = world().CreateObject("Panel");
    auto* group = panel->AddComponent<PanelGroup>();
    auto* canvas = panel->AddComponent<Canvas>();
    Object* start = world().CreateObject("Start", panel);
    auto* button = start->AddComponent<Button>();
    // Connects the click to Bump on the probe of A, so a press that gets through can be read from
    // its count.
    Binding bump;
    bump.target = first;
    bump.op = first->classInfo().FindOp("Bump");
    button->onClick.push_back(bump);

    group->interactable = false;
    // The second line proves that the refused press did not reach the button: the count is still
    // 0.
    EXPECT_THAT(Run("press /Panel/Start\nexpect /A:ScenarioProbe.count == 0"),
                ElementsAre("t.scn:1: expected press /Panel/Start, got a panel group over "
                            "/Panel/Start refusing input"));
    // Lifted again, or the group could be reported in place of the canvas below.
    group->interactable = true;
    // Not drawn, so not there to press: a switched-off canvas, or none at all.
    canvas->SetEnabled(false);
    EXPECT_THAT(
        Run("press /Panel/Start"),
        ElementsAre(
            "t.scn:1: expected press /Panel/Start, got /Panel/Start on no canvas that is shown"));
    world().Destroy(canvas);
    // Destroy only marks the canvas; running a frame lets it be removed before the press. The
    // canvas pointer must not be used after this.
    Frames(1);
    EXPECT_THAT(
        Run("press /Panel/Start"),
        ElementsAre(
            "t.scn:1: expected press /Panel/Start, got /Panel/Start on no canvas that is shown"));
    panel->AddComponent<Canvas>();
    // Drawn but under a screen-wide picture on a higher canvas: a click
    // lands on the picture.
    Object* cover = world().CreateObject("Cover");
    // The higher sort order puts the cover in front of the panel's new canvas.
    cover->AddComponent<Canvas>()->sortOrder = 5;
    cover->AddComponent<Image>();
    auto* place = cover->AddComponent<UiRect>();
    place->anchorMin = {0, 0};
    place->anchorMax = {1, 1};
    EXPECT_THAT(
        Run("press /Panel/Start"),
        ElementsAre("t.scn:1: expected press /Panel/Start, got /Panel/Start covered by /Cover"));
    // Takes the cover away first, so the switched-off button is the only reason left. The object A
    // is active but has no Button, which is a different refusal.
    cover->SetActive(false);
    start->SetActive(false);
    EXPECT_THAT(
        Run("press /Panel/Start\npress /A"),
        ElementsAre(
            "t.scn:1: expected press /Panel/Start, got /Panel/Start inactive in the hierarchy",
            "t.scn:2: expected press /A, got no Button on /A"));
    start->SetActive(true);
    // A count of exactly 1 shows that this press worked and that none of the refused ones had any
    // effect.
    EXPECT_THAT(Run("press /Panel/Start\nexpect /A:ScenarioProbe.count == 1"), IsEmpty());
}

// Timeouts count unscaled time, so a paused game cannot hang a script.
TEST_F(ScenarioRunTest, UntilTimesOutInUnscaledTime) {
    // With a time scale of 0 scaled time stands still, so a timeout or wait counted in it would
    // never end.
    engine().time().SetTimeScale(0);
    EXPECT_THAT(Run("until /A:ScenarioProbe.count == 1 timeout 0.5\n"
                    "wait 0.5\n"),
                ElementsAre("t.scn:1: expected /A:ScenarioProbe.count == 1 within 0.5 s, got 0"));
    // The timeout and the wait take 0.5 s each, 1.0 s together, which is 60 frames of 1/60 s. The
    // tolerance allows for rounding in the summed steps.
    EXPECT_NEAR(engine().time().unscaledTime(), 1.0, 1e-9);
    EXPECT_EQ(engine().time().frameCount(), 60u);
}

// An expectation that cannot be read yet does not hold; one that already
// holds costs no frame.
TEST_F(ScenarioRunTest, UntilWaitsForWhatDoesNotExistYet) {
    EXPECT_THAT(
        Run("until /A:ScenarioProbe.count == 0\n"
            "until /Later.active == true timeout 0.1\n"),
        ElementsAre("t.scn:2: expected /Later.active == true within 0.1 s, got no object /Later"));
    // All six frames belong to the second line: 0.1 s at 1/60 s a frame. The first condition held
    // at once and added none.
    EXPECT_EQ(engine().time().frameCount(), 6u);
}

TEST_F(ScenarioRunTest, LogExpectationsSeeOnlyLinesSinceTheScriptBegan) {
    LogLine("before");
    // Built by hand between the two log lines, because the moment the run is made decides which
    // lines its script can see.
    scenario::ScriptRun run(engine(), 1.0 / 60, out);
    LogLine("during the run");
    std::ostringstream err;
    scenario::Script script = scenario::ParseScript(
        "expect log \"during the run\"\nexpect nolog \"before\"\nexpect log \"before\"\n"
        "expect nolog \"during the run\"\nexpect nolog \"during\"\nexpect logpart \"ing the\"\n"
        "expect nologpart \"bef\"\nexpect nologpart \"the\"\nexpect logpart \"after\"",
        "t.scn");
    // The return value is the number of failed statements, and the failures themselves go to err.
    EXPECT_EQ(scenario::RunScript(script, run, err), 4);
    EXPECT_EQ(err.str(),
              "t.scn:3: expected a log line \"before\", got no such line since the script began\n"
              "t.scn:4: expected no log line \"during the run\", got \"during the run\"\n"
              "t.scn:8: expected no log line containing \"the\", got \"during the run\"\n"
              "t.scn:9: expected a log line containing \"after\", got no such line since the "
              "script began\n");
}

TEST_F(ScenarioRunTest, PrintShowsTheValue) {
    EXPECT_THAT(Run("print /A:ScenarioProbe.rows[0].cells\nprint /A:ScenarioProbe.rows[0].name"),
                IsEmpty());
    // Values are shown in the form a script would write them, with quotes round a text.
    EXPECT_EQ(
        out.str(),
        "/A:ScenarioProbe.rows[0].cells = [1, 2, 3]\n/A:ScenarioProbe.rows[0].name = \"one\"\n");
}

TEST_F(ScenarioRunTest, FileThatCannotBeReadExitsTwo) {
    std::ostringstream err;
    // No such file was written. The caller learns this from the return value 2, and the reason is
    // on err, not on out.
    EXPECT_EQ(scenario::RunScenarioFile(engine(), dir_ / "missing.scn", 1.0 / 60, out, err), 2);
    EXPECT_THAT(err.str(), HasSubstr("missing.scn: cannot read the script"));
}

}  // namespace
}  // namespace hs::testing
