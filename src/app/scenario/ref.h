#pragma once
// References to things in the running scene, as scripts write them:
//   ClassName                 the one live component of that class
//   ClassName[i]              the i-th live one, in scene order
//   /Path/To/Object           an object (inactive ones too)
//   /Path/To/Object:ClassName a component on it
//   ClassName.value           a class-wide value of the class, live component or not
// each followed by any number of `.name` and `[i]` steps. A name that holds
// spaces or separators is written in quotes, /Canvas/"Main Menu".alpha, or
// the whole reference is: "/Canvas/Main Menu.alpha".
#include <string>
#include <vector>

#include "app/scenario/lexer.h"

namespace hs {
struct ClassInfo;
struct ClassWideValue;
}  // namespace hs

namespace hs::scenario {

struct PathStep {
    std::string name;  // empty for an index step
    int index = -1;
};

struct RefPath {
    const ClassInfo* cls = nullptr;  // the class of a class head or of /Path:ClassName
    int classIndex = -1;             // ClassName[i]; -1 for "the one"
    std::string objectPath;          // empty for a class head
    // A class head followed by the name of one of its class-wide values: the
    // head then names that value, and `steps` go on from it. `cls` is empty
    // for a class that has class-wide values only (AdUnits).
    const ClassWideValue* classWide = nullptr;
    std::vector<PathStep> steps;
    std::string text;  // as written, for messages
};

// A reference written wholly in quotes: "/Canvas/Main Menu:PanelGroup.alpha".
inline bool IsQuotedPath(const Token& t) {
    return t.kind == Token::kText && t.text.starts_with('/');
}

// Parses `source` as a reference; unknown class names are refused here, so a
// typo stops the script before it runs. Throws ParseError.
RefPath ParseRef(const std::string& source);

// The name at the start of a reference or expression (up to the first
// unquoted '.', '[' or ':'); empty if it starts with anything else.
std::string LeadingName(const std::string& source);

// Text of steps[begin, end) as a script writes them: ".a[2].b".
std::string StepsText(const std::vector<PathStep>& steps, size_t begin, size_t end);

}  // namespace hs::scenario
