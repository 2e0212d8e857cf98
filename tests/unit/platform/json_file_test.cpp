// The JSON reader of our formats: every damaged text is a refusal with its
// place and reason, never an exception out of the library.
#include <gtest/gtest.h>

#include <string>

#include "platform/core/json_file.h"

namespace hs::testing {
namespace {

// `n` copies of `open`, then `inside`, then `n` copies of `close`.
std::string Nest(const std::string& open, const std::string& close, size_t n,
                 const std::string& inside = "0") {
    std::string text;
    for (size_t i = 0; i < n; ++i) text += open;
    text += inside;
    for (size_t i = 0; i < n; ++i) text += close;
    return text;
}

TEST(JsonText, DamagedTextIsRefusedWithPlaceAndReason) {
    struct Case {
        std::string name, text, error;
    } cases[] = {
        {"number_too_large", "1e400", "t: line 1, column 1: number overflow parsing '1e400'"},
        {"negative_number_too_large", "{\"a\": [1,\n  -1e400]}",
         "t: line 2, column 3: number overflow parsing '-1e400'"},
        {"syntax_error", "{\"a\": 1,}",
         "t: line 1, column 9: syntax error while parsing object key - unexpected '}'; "
         "expected string literal"},
        {"arrays_too_deep", Nest("[", "]", kMaxJsonDepth + 1),
         "t: line 1, column 101: nested deeper than 100 levels"},
        {"objects_too_deep", Nest("{\"a\":", "}", 100000),
         "t: line 1, column 501: nested deeper than 100 levels"},
        {"too_deep_and_never_closed", Nest("[", "", 20000),
         "t: line 1, column 101: nested deeper than 100 levels"},
        // Brackets in comments and texts are not nesting.
        {"brackets_in_comments_and_texts",
         "// [[\n/* {{ */ {\"k[\": \"\\\"[\", \"v\": " + Nest("[", "]", kMaxJsonDepth) + "}",
         "t: line 2, column 128: nested deeper than 100 levels"},
    };
    for (const Case& c : cases) {
        std::string error;
        EXPECT_FALSE(ParseJsonText(c.text, "t", error)) << c.name;
        EXPECT_EQ(error, c.error) << c.name;
    }
}

TEST(JsonText, NestingUpToTheLimitIsRead) {
    std::string error;
    auto j = ParseJsonText(Nest("[", "]", kMaxJsonDepth, "1e300"), "t", error);
    ASSERT_TRUE(j) << error;
    const nlohmann::json* inner = &*j;
    for (size_t i = 0; i < kMaxJsonDepth; ++i) inner = &(*inner)[0];
    EXPECT_EQ(inner->get<double>(), 1e300);
}

}  // namespace
}  // namespace hs::testing
