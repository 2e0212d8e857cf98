// Reading scenario lines: which lines parse, and the reason given for each
// line that does not.
#include <filesystem>
#include <fstream>
#include <random>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "app/scenario/errors.h"
#include "app/scenario/lexer.h"
#include "app/scenario/script.h"
#include "scenario_probe.h"

namespace hs::scenario {
namespace {

using ::testing::HasSubstr;

// Neither member may be null: the test loop reads the first character of error to tell the two
// kinds of row apart, and prints line in every failure.
struct LineCase {
    const char* line;
    const char* error;  // a part of the reason; empty: the line parses
};

// Each row is parsed on its own, so rows may be moved or added freely. The class, field and
// operation names are those registered in scenario_probe.cpp: "call ScenarioProbe.Jump" fails
// because no Jump is registered there, and renaming a registered field breaks the rows that use
// it. C++ escapes come off before the parser sees a line, so the row ending in a\\n hands it a
// backslash followed by the letter n, not a line feed.
const LineCase kLines[] = {
    // Lines that parse.
    {"", ""},
    {"   # only a comment", ""},
    {"scene Demo", ""},
    {"scene \"Main Menu\"", ""},
    {"frames 3", ""},
    {"wait 0.5", ""},
    {"until ScenarioProbe.count >= 3 timeout 2", ""},
    {"until ScenarioProbe.count >= 3", ""},
    {"prefs set Level 3", ""},
    {"prefs set \"my key\" -1", ""},
    {"prefs erase", ""},
    {"press /Canvas/Start", ""},
    {"press \"/Canvas/Main Menu/Start\"", ""},
    {"press /Canvas/\"Main Menu\"/Start", ""},
    {"call ScenarioProbe.Bump", ""},
    {"call ScenarioProbe[1].Add 2", ""},
    {"call /A/B.AnyName 1 2 3", ""},  // an object's operations are only known when it runs
    {"set ScenarioProbe.rows[2].cells[0] 4", ""},
    {"set /A:ScenarioProbe.position 1 2 3", ""},
    {"set ScenarioProbe.rows[0].other null", ""},
    {"axis \"Mouse X\" -0.5", ""},
    {"button Jump down", ""},
    {"key Escape up", ""},
    {"move /A 1 2 3", ""},
    {"turn ScenarioProbe 0 90 0", ""},
    {"expect ScenarioProbe.count == 3  # a comment", ""},
    {"expect ScenarioProbe.rows[0].name == \"a \\\"b\\\" \\\\ c\"", ""},
    {"expect ScenarioProbe.speed ~= 0.5", ""},
    {"expect ScenarioProbe.active == true", ""},
    {"expect ScenarioProbe.text == \"hi\"", ""},
    {"expect ScenarioProbe.rows[0].other == null", ""},
    {"expect /Canvas/\"Main Menu\".alpha < 1", ""},
    {"expect log \"Level 1 done\"", ""},
    {"expect nolog \"x\"", ""},
    {"expect nologpart \"Error in\"", ""},
    {"expect prefs.Level >= 1", ""},
    {"expect prefs.\"odd key\" == 0", ""},
    {"expect time.scale != 0", ""},
    {"expect scene.name == \"Splash\"", ""},
    {"expect audio.plays == 0", ""},
    {"expect links.last == \"\"", ""},
    {"print ScenarioProbe[1].rows[0]", ""},

    // Statements and their arguments.
    {"jump 3", "unknown statement \"jump\""},
    {"\"scene\" Demo", "expected a statement, got \"scene\""},
    {"scene", "expected a scene name at the end of the line"},
    {"scene Demo now", "unexpected now"},
    {"frames", "expected a number of frames at the end of the line"},
    {"frames 1.5", "whole number"},
    {"frames -1", "expected a number of frames, got -1"},
    {"wait soon", "expected a number of seconds, got soon"},
    {"wait -1", "expected a number of seconds, got -1"},
    {"until ScenarioProbe.count == 1 timeout",
     "expected a number of seconds at the end of the line"},
    {"until ScenarioProbe.count == 1 after 2", "unexpected after"},
    {"prefs drop", "expected prefs set or prefs erase"},
    {"prefs set Level 1.5", "whole number"},
    {"prefs set Level", "expected a value at the end of the line"},
    {"button Jump pressed", "expected down or up, got pressed"},
    {"axis Horizontal left", "expected an axis value, got left"},
    {"move /A 1 2", "expected three numbers at the end of the line"},
    {"set ScenarioProbe 1", "expected REF.field VALUE"},
    {"set ScenarioProbe.count", "expected a value at the end of the line"},
    {"call ScenarioProbe", "expected REF.Operation"},
    {"call ScenarioProbe.rows[0]", "expected REF.Operation"},
    {"call ScenarioProbe.Jump", "ScenarioProbe has no operation \"Jump\""},
    {"press 3", "expected a reference, got 3"},

    // Expectations and values.
    {"expect ScenarioProbe.count 3", "expected a comparison"},
    {"expect ScenarioProbe.count === 3", "expected a comparison"},
    {"expect ScenarioProbe.count ==", "expected a value at the end of the line"},
    {"expect ScenarioProbe.count == three",
     "expected a value (a number, true, false, \"text\" or null), got three"},
    {"expect ScenarioProbe.count == 1 2", "unexpected 2"},
    {"expect log \"a\" \"b\"", "unexpected \"b\""},
    {"expect 3 == 3", "expected an expression, got 3"},
    {"expect time.speed == 1", "time has no \"speed\""},
    {"expect time == 1", "expected time.NAME"},

    // References.
    {"expect Nothing.x == 1", "unknown class \"Nothing\""},
    {"expect ScenarioProbe.size == 1", "ScenarioProbe has no field \"size\""},
    {"expect ScenarioProbe[x].count == 1", "expected a whole number and ']'"},
    {"expect ScenarioProbe[-1].count == 1", "expected a whole number and ']'"},
    {"expect ScenarioProbe.rows[1.count == 1", "expected a whole number and ']'"},
    {"expect /A/.x == 1", "expected an object name"},
    {"expect / == 1", "expected an object name"},
    {"expect /A:Nothing == 1", "unknown class \"Nothing\""},
    {"expect ScenarioProbe. == 1", "expected a field name after '.'"},
    {"expect ScenarioProbe.count) == 1", "unexpected text at \")\""},
    // Class-wide values, also of a class that has nothing else to name.
    {"set ScenarioProbe.total 2", ""},
    {"expect ScenarioProbe.latest.rows[0].name == \"a\"", ""},
    {"expect AdUnits.BUNDLE_ID == \"com.example.game\"", ""},
    {"expect AdUnits.BUNDLE == 1", "AdUnits is reached only through its class-wide values"},
    {"expect AdUnits[0].BUNDLE_ID == 1", "AdUnits is reached only through its class-wide values"},

    // Texts.
    {"expect ScenarioProbe.rows[0].name == \"open", "unterminated text"},
    {"expect ScenarioProbe.rows[0].name == \"a\\n\"", "unknown escape \\n"},
};

// ParseLine reports a bad line by throwing ParseError, whose text is the reason. No other
// exception is caught here, so one of another type ends the loop early and fails the whole test.
TEST(ScenarioParse, LinesParseOrGiveTheirReason) {
    for (const LineCase& c : kLines) {
        // Adds the scenario line to any failure message below; without it a failing row could not
        // be told from its neighbours.
        SCOPED_TRACE(c.line);
        std::string error;
        try {
            // The result is dropped, since only the presence and text of the error matter. The
            // error string is made anew for each row, so a reason cannot carry over to the next
            // one.
            ParseLine(c.line);
        } catch (const ParseError& e) {
            error = e.what();
        }
        // A row that should parse is compared exactly. HasSubstr("") matches any string, so with
        // the other check a good line that was refused would still pass.
        if (*c.error == '\0')
            EXPECT_EQ(error, "");
        else
            EXPECT_THAT(error, HasSubstr(c.error));
    }
}

TEST(ScenarioParse, TokensKeepQuotedPartsTogether) {
    // A raw string, so the backslashes before the inner quotes are part of the input. It must
    // split into five tokens: press, the path, the quoted text, -2.5 and x. The comment sign ends
    // the last word even with no space before it.
    std::vector<Token> t = Lex(R"(press /Canvas/"Main Menu"/Start "a \"b\"" -2.5 x#y)");
    // Stops the test on a wrong count, because the checks below index up to t[4].
    ASSERT_EQ(t.size(), 5u);
    // A quoted part inside a path neither splits it at the space in "Main Menu" nor turns it into
    // a text; here only the token that begins with a quote is one.
    EXPECT_EQ(t[1].kind, Token::kWord);
    // The raw form keeps the quotes as written, while the text form checked below has its outer
    // quotes removed and its escapes resolved.
    EXPECT_EQ(t[1].raw, R"(/Canvas/"Main Menu"/Start)");
    EXPECT_EQ(t[2].kind, Token::kText);
    EXPECT_EQ(t[2].text, R"(a "b")");
    EXPECT_EQ(t[3].kind, Token::kNumber);
    // The minus sign belongs to the number token. An exact comparison is fine because -2.5 has an
    // exact binary form.
    EXPECT_EQ(t[3].number, -2.5);
    EXPECT_EQ(t[4].raw, "x");  // the rest is a comment
}

// Every bad line is reported with its number, and nothing of the script runs.
TEST(ScenarioParse, ScriptReportsEveryBadLine) {
    Script s = ParseScript("scene Demo\nframes x\n\n# note\nexpect ScenarioProbe.count = 1\nwait 1",
                           "t.scn");
    EXPECT_THAT(s.errors, ::testing::ElementsAre(HasSubstr("t.scn:2: "), HasSubstr("t.scn:5: ")));
    // The good lines are kept although others failed: "scene Demo" and "wait 1". The count must be
    // right before lines[1] is read.
    ASSERT_EQ(s.lines.size(), 2u);
    EXPECT_EQ(s.lines[1].line, 6);
    EXPECT_EQ(s.lines[1].source, "wait 1");
}

// Whole scripts damaged as files get damaged: cut short, joined with binary
// bytes, saved with other line ends. Each bad line is named with its reason;
// nothing else about the file goes wrong.
TEST(ScenarioParse, DamagedScriptsGiveTheirReason) {
    // Here errors holds complete messages with file and line, unlike the partial reasons in the
    // table of single lines.
    struct Case {
        const char* what;
        std::string text;
        std::vector<std::string> errors;
        size_t lines;  // statements read
    };
    // Two rows sit just past a limit: 1e400 is beyond the largest double, about 1.8e308, and
    // 4294967296 is 2 to the power 32, one more than 32 unsigned bits hold. The literal with the
    // binary bytes is split before ELF because a hex escape takes every hex digit that follows it,
    // and E is one; joined, it would be read as a single, too large escape.
    const Case cases[] = {
        {"empty", "", {}, 0},
        {"Windows line ends", "scene Demo\r\nframes 2\r\n\r\n", {}, 2},
        {"no line end at the end", "frames 2\nwait 1", {}, 2},
        {"cut inside a text",
         "frames 3\nexpect ScenarioProbe.text == \"cut o",
         {"t.scn:2: unterminated text"},
         1},
        {"cut after an escape",
         "expect ScenarioProbe.text == \"a\\",
         {"t.scn:1: unterminated text"},
         0},
        {"cut inside a parameter", "frames ${n", {"t.scn:1: \"${\" without its closing \"}\""}, 0},
        {"binary bytes after the script",
         "frames 1\n\x7f"
         "ELF\x02\x01\x01",
         {"t.scn:2: unknown statement \"\x7f"
          "ELF\x02\x01\x01\""},
         1},
        {"a number too large for a double",
         "wait 1e400\nframes 1e400",
         {"t.scn:1: expected a number of seconds, got 1e400",
          "t.scn:2: expected a number of frames (a whole number), got 1e400"},
         0},
        {"a number too large for a count",
         "frames 4294967296",
         {"t.scn:1: expected a number of frames (a whole number), got 4294967296"},
         0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Script s = ParseScript(c.text, "t.scn");
        // Compares text, number and order of the errors exactly, so rewording a message in the
        // parser means changing it here too.
        EXPECT_EQ(s.errors, c.errors);
        // Shows that a damaged line costs only itself: in the script cut inside a text, "frames 3"
        // is still read, giving one statement and one error.
        EXPECT_EQ(s.lines.size(), c.lines);
    }
}

// Included scripts splice their lines in place, each line keeping its own file
// and number; a missing file, a bad argument and an include loop are refused.
class ScenarioInclude : public ::testing::Test {
protected:
    // Makes a separate directory for each test. The random suffix keeps test processes running at
    // the same time out of each other's files.
    void SetUp() override {
        dir_ = std::filesystem::temp_directory_path() /
               ("hs-include-" + std::to_string(std::random_device{}()));
        // Creates the parent along with steps. It has to exist before Write is called, since
        // opening an output stream does not create directories.
        std::filesystem::create_directories(dir_ / "steps");
    }
    void TearDown() override { std::filesystem::remove_all(dir_); }
    // Creates or replaces a file under the test's directory. The stream is a temporary, closed at
    // the end of its statement, so the text is on disk before a parse reads it. The returned path
    // has the same form as the file names that the parsed lines and errors carry.
    std::string Write(const std::string& name, const std::string& text) {
        std::ofstream(dir_ / name) << text;
        return (dir_ / name).string();
    }
    std::filesystem::path dir_;
};

// The flattened order is "wait 1" from the main script, "frames 1" from inner, "wait 2" from
// deeper and "frames 3" from the main script again. The include lines leave no statement of their
// own, hence four.
TEST_F(ScenarioInclude, SplicesLinesWithTheirOwnFileAndNumber) {
    // The nested path is given relative to inner.steps, not to the main script: deeper.steps lies
    // beside it in steps.
    Write("steps/inner.steps", "frames 1\ninclude \"deeper.steps\"\n");
    Write("steps/deeper.steps", "\nwait 2\n");
    std::string main = Write("main.scn", "wait 1\ninclude \"steps/inner.steps\"\nframes 3\n");
    Script s = ParseScript("wait 1\ninclude \"steps/inner.steps\"\nframes 3\n", main);
    // The streamed message is evaluated only when the assertion fails, which is when errors has a
    // first element to read.
    ASSERT_TRUE(s.errors.empty()) << s.errors[0];
    ASSERT_EQ(s.lines.size(), 4u);
    EXPECT_EQ(s.lines[1].source, "frames 1");
    EXPECT_EQ(s.lines[1].file, (dir_ / "steps/inner.steps").string());
    EXPECT_EQ(s.lines[2].source, "wait 2");
    EXPECT_EQ(s.lines[2].line, 2);
    EXPECT_EQ(s.lines[2].file, (dir_ / "steps/deeper.steps").string());
    EXPECT_EQ(s.lines[3].file, main);
    EXPECT_EQ(s.lines[3].line, 3);
}

TEST_F(ScenarioInclude, RefusesBadIncludes) {
    // A file that includes itself has no natural end; the parser must stop at its nesting limit
    // and report it.
    Write("loop.steps", "include \"loop.steps\"\n");
    // Nothing is written under this name. The script text is passed in directly, and the path
    // serves to name it and to find included files beside it.
    std::string main = (dir_ / "main.scn").string();
    // "steps" is the directory made in SetUp, so it exists but cannot be read as a script. In the
    // row with two quoted words the second is taken as a parameter, which is why the reason speaks
    // of NAME=VALUE and not of the path.
    const std::pair<std::string, const char*> cases[] = {
        {"include \"missing.steps\"", "cannot read the included script"},
        {"include missing.steps", "one quoted path"},
        {"include \"a\" \"b\"", "expected NAME=VALUE"},
        {"include \"steps\"", "cannot read the included script"},
        {"include \"/dev/zero\"", "cannot read the included script"},  // read forever
        {"include \"" + std::string(5000, 'a') + "\"",
         "cannot read the included script"},  // too long
        {"include \"loop.steps\"", "nest too deep"},
    };
    for (auto [line, error] : cases) {
        Script s = ParseScript(line, main);
        // Contains allows further errors beside the expected one, so a row fixes the reason but
        // not how many are given.
        EXPECT_THAT(s.errors, ::testing::Contains(HasSubstr(error))) << line;
    }
}

// Parameters fill the file they are given to, comments aside, and reach a
// deeper file only when passed on; the main script takes its own.
TEST_F(ScenarioInclude, ParametersFillTheFileTheyAreGivenTo) {
    // With n=4 and at="1 2 3" the values go into the line before it is split into words: the one
    // value of at becomes the three numbers move needs, and n is filled in even inside a quoted
    // text.
    Write("steps/level.steps",
          "# ${unused} in a comment needs no value\n"
          "frames ${n}\n"
          "expect ScenarioProbe.rows[0].name == \"Level ${n}\"\n"
          "move /Probe ${at}\n"
          "include \"deeper.steps\" seconds=${n}\n");
    // Its seconds come from ${n} on the include line in level.steps, so the 4 given by the main
    // script arrives here under another name.
    Write("steps/deeper.steps", "wait ${seconds}\n");
    std::string main = (dir_ / "main.scn").string();
    // The main script's own value, count=7, comes through the last argument, while n and at belong
    // to the included file alone.
    Script s = ParseScript("include \"steps/level.steps\" n=4 at=\"1 2 3\"\nframes ${count}\n",
                           main, {{"count", "7"}});
    ASSERT_TRUE(s.errors.empty()) << s.errors[0];
    std::vector<std::string> sources;
    // The source of a line is its text after the values are filled in, as the expected list shows.
    for (auto& line : s.lines) sources.push_back(line.source);
    EXPECT_THAT(sources, ::testing::ElementsAre("frames 4",
                                                "expect ScenarioProbe.rows[0].name == \"Level 4\"",
                                                "move /Probe 1 2 3", "wait 4", "frames 7"));
    EXPECT_EQ(s.lines[3].file, (dir_ / "steps/deeper.steps").string());
    EXPECT_EQ(s.lines[3].line, 1);
}

// A value used but not given, or given but not used, is a read error at the
// line that names it (the using line, or the include line).
TEST_F(ScenarioInclude, RefusesParametersNotGivenOrNotUsed) {
    Write("uses-n.steps", "frames 1\nframes ${n}\n");
    Write("passes-nothing.steps", "include \"uses-n.steps\"\n");
    Write("plain.steps", "frames 1\n");
    const std::string main = (dir_ / "main.scn").string();
    const std::string usesN = (dir_ / "uses-n.steps").string();
    struct Case {
        const char* text;
        Params params;
        std::string error;
    };
    // The row with --param expects no line number, since that value is not given on any line of
    // the script. Where a file in the middle passes nothing on, a missing value is reported in the
    // deeper file that uses it, and an unused one at the include line that gave it.
    const Case cases[] = {
        {"include \"uses-n.steps\"", {}, usesN + ":2: ${n} has no value"},
        {"include \"passes-nothing.steps\" n=2",
         {},
         main + ":1: n=2 is given but " + (dir_ / "passes-nothing.steps").string() +
             " does not use ${n}"},
        {"include \"passes-nothing.steps\"", {}, usesN + ":2: ${n} has no value"},
        {"include \"plain.steps\" n=2", {}, main + ":1: n=2 is given but"},
        {"include \"uses-n.steps\" n=2 n=3", {}, main + ":1: n is given twice"},
        {"include \"uses-n.steps\" n", {}, main + ":1: expected NAME=VALUE"},
        {"include \"uses-n.steps\" 2n=1", {}, main + ":1: \"2n\" is not a parameter name"},
        {"include \"uses-n.steps\" n=\"2\"3", {}, main + ":1: the value of n runs on"},
        {"frames ${n", {}, main + ":1: \"${\" without its closing \"}\""},
        {"frames 1",
         {{"n", "2"}},
         main + ": --param n=2 is given but the script does not use ${n}"},
        {"frames ${m}", {{"n", "2"}}, main + ":1: ${m} has no value"},
    };
    for (const Case& c : cases) {
        Script s = ParseScript(c.text, main, c.params);
        // StartsWith pins the file and line at the front of the message, and Contains lets other
        // errors stand beside it.
        EXPECT_THAT(s.errors, ::testing::Contains(::testing::StartsWith(c.error))) << c.text;
    }
}

}  // namespace
}  // namespace hs::scenario
